#pragma once

namespace KELMO_APP {

/// The kinds of prize, numbered as the server's `ptype`.
enum class PrizeType { None, Wallpaper, Sound, Melody, Skin, Theme, Costume };

}  // namespace KELMO_APP
