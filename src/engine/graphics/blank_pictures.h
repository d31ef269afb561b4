#pragma once

namespace engine {

/// While this singleton exists, `Texture::Decode` reads only the size of a PNG and leaves it transparent. It serves
/// long runs that nobody watches, which would otherwise spend half their time on pixels.
struct BlankPictures {};

}  // namespace engine
