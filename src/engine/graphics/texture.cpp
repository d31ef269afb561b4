/*
 * Decodes PNG and JPEG data into tightly packed RGBA rows whose colours are not multiplied by
 * alpha, and keeps them for reading, uploading and saving. Texture::Decode works from bytes in
 * memory at once, whereas Texture::Open reads only a PNG's header and leaves the decoding to Rgba,
 * which repeats it whenever the pixels have been dropped. The size in the header is checked before
 * a decoder runs, and Rgba refuses a file whose size no longer matches what Open read.
 */
#include <SDL_image.h>
#include <png.h>

#include <fstream>

#include "engine/core/app.h"
#include "engine/graphics/blank_pictures.h"
#include "engine/graphics/sprite.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

// Bounds the memory of one picture: 8192 * 8192 * 4 bytes are 256 MiB.
constexpr int MaxSide = 8192;

constexpr const char* Damaged = "the picture is damaged";

struct Picture {
  int width;
  int height;
  Bytes rgba;
};

/// The size that a picture's header claims; zeros when it has none.
struct ClaimedSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

// Bytes past the end count as 0, so the header readers need no length checks of their own. The
// result holds four bytes at most.
std::uint32_t BigEndian(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t count) {
  std::uint32_t number = 0;
  for (std::size_t i = at; i < at + count; ++i) number = number << 8 | (i < bytes.size() ? bytes[i] : 0);
  return number;
}

ClaimedSize PngSize(std::span<const std::uint8_t> bytes) {
  constexpr std::uint32_t HeaderTag = 0x49484452;  // "IHDR"
  // A PNG starts with 8 bytes of signature, then the first chunk's length at 8, its tag at 12, the
  // width at 16 and the height at 20.
  if (BigEndian(bytes, 12, 4) != HeaderTag) return {};
  return {BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
}

/// Walks the segments up to the frame header.
ClaimedSize JpegSize(std::span<const std::uint8_t> bytes) {
  for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xFF;) {
    const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
    // The other markers from 0xC0 to 0xCF are taken as frame headers. There, two bytes of length
    // and one of precision follow the marker, then the height, then the width.
    const bool isTable = marker == 0xC4 || marker == 0xCC;
    if (marker >> 4 == 0xC && !isTable) return {BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
    // These have no length, so the decoder would not skip what this walk does.
    if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xDA)) break;
    // A second 0xFF is padding, so the walk moves by one. Otherwise the length counts its own two
    // bytes but not the marker's: a length of 16 moves on by 18. Each step is at least 1, so the
    // walk ends at the latest past the data, where BigEndian gives 0.
    at += marker == 0xFF ? 1 : 2 + BigEndian(bytes, at + 2, 2);
  }
  return {};
}

/// Asked before decoding, because the decoders set aside whatever a header claims.
void RequireSoundSize(ClaimedSize size) {
  if (size.width == 0 || size.height == 0) throw std::runtime_error(Damaged);
  // The comparison is unsigned, so claims beyond the range of int fail here too and the later
  // casts to int keep their value.
  if (size.width > MaxSide || size.height > MaxSide) throw std::runtime_error("the picture is too large");
}

Picture MakePicture(int width, int height) { return {width, height, Bytes(std::size_t{4} * width * height)}; }

/// Straight into the picture's own memory: touching fresh copies of it would cost more than the decoding does.
Picture DecodePng(std::span<const std::uint8_t> bytes) {
  RequireSoundSize(PngSize(bytes));
  png_image png{.version = PNG_IMAGE_VERSION};
  // Frees what libpng holds on every way out, the exceptions included.
  const std::unique_ptr<png_image, decltype(&png_image_free)> reading(&png, png_image_free);
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) throw std::runtime_error(Damaged);
  png.format = PNG_FORMAT_RGBA;
  // Without this, libpng takes 16-bit samples that lack colour information as linear light and
  // brightens them on the way to 8 bits. It has to be set between the two read calls.
  png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  Picture picture = MakePicture(static_cast<int>(png.width), static_cast<int>(png.height));
  if (!png_image_finish_read(&png, nullptr, picture.rgba.data(), 0, nullptr)) throw std::runtime_error(Damaged);
  return picture;
}

Picture DecodeJpeg(std::span<const std::uint8_t> bytes) {
  RequireSoundSize(JpegSize(bytes));
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
      SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
  const Surface decoded(source && IMG_isJPG(source.get()) ? IMG_LoadJPG_RW(source.get()) : nullptr);
  if (!decoded) throw std::runtime_error(Damaged);

  Picture picture = MakePicture(decoded->w, decoded->h);
  // The decoder chooses the surface's pixel format and row padding; this brings both to the packed
  // RGBA that Picture promises.
  if (SDL_ConvertPixels(decoded->w, decoded->h, decoded->format->format, decoded->pixels, decoded->pitch,
                        SDL_PIXELFORMAT_RGBA32, picture.rgba.data(), decoded->w * 4) != 0) {
    throw std::runtime_error(SDL_GetError());
  }
  return picture;
}

/// Only these two decoders ever see what came from outside.
Picture DecodePicture(std::span<const std::uint8_t> bytes) {
  return png_sig_cmp(bytes.data(), 0, bytes.size()) == 0 ? DecodePng(bytes) : DecodeJpeg(bytes);
}

// Repeats a member's border pixels outwards, so that filtering at its edge blends with its own
// colours. A member at x = 10 with a width of 5 fills columns 8 and 9 from column 10, and 15 and
// 16 from column 14; corners take the corner pixel.
void SmearEdges(Picture& picture, const Rect& member) {
  constexpr int Depth = 2;  // Half the gap that the packer leaves.
  const Rect inside = Intersection(member, {0, 0, 1.f * picture.width, 1.f * picture.height});
  if (inside.width < 1 || inside.height < 1) return;
  const auto left = static_cast<int>(inside.x);
  const auto top = static_cast<int>(inside.y);
  const int right = static_cast<int>(inside.Max().x) - 1;
  const int bottom = static_cast<int>(inside.Max().y) - 1;
  const auto pixel = [&](int x, int y) { return &picture.rgba[(y * picture.width + x) * 4]; };
  for (int y = std::max(top - Depth, 0); y <= std::min(bottom + Depth, picture.height - 1); ++y) {
    for (int x = std::max(left - Depth, 0); x <= std::min(right + Depth, picture.width - 1); ++x) {
      if (x == left && y >= top && y <= bottom) {
        // Jumps over the member's own pixels; the loop's increment then lands on the first column
        // beyond them.
        x = right;
      } else {
        std::copy_n(pixel(std::clamp(x, left, right), std::clamp(y, top, bottom)), 4, pixel(x, y));
      }
    }
  }
}

}  // namespace

Texture::Texture(int width, int height, Bytes rgba, float density)
    : _width(width), _height(height), _density(density), _rgba(std::move(rgba)) {
  // Missing bytes become zeros, which is transparent, and surplus ones are cut off.
  _rgba.resize(static_cast<std::size_t>(width) * height * 4);
}

std::shared_ptr<Texture> Texture::Decode(std::span<const std::uint8_t> bytes, float density) {
  if (const ClaimedSize size = PngSize(bytes); App::Find<BlankPictures>() && size.width > 0) {
    RequireSoundSize(size);
    // Built at 0 by 0 and sized afterwards, so that no pixels are set aside until Rgba is asked
    // for them.
    auto blank = std::make_shared<Texture>(0, 0, Bytes(), density);
    blank->_width = static_cast<int>(size.width);
    blank->_height = static_cast<int>(size.height);
    return blank;
  }
  Picture picture = DecodePicture(bytes);
  return std::make_shared<Texture>(picture.width, picture.height, std::move(picture.rgba), density);
}

std::shared_ptr<Texture> Texture::Open(const std::filesystem::path& file, std::vector<Rect> members) {
  struct {
    // Covers the signature and the first chunk's length and tag, so that the sizes after it line
    // up with the file.
    char signature[16];
    Uint32 width;
    Uint32 height;
  } header{};
  std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header);

  auto texture = std::make_shared<Texture>(0, 0, Bytes());
  texture->_width = static_cast<int>(SDL_SwapBE32(header.width));
  texture->_height = static_cast<int>(SDL_SwapBE32(header.height));
  texture->_file = file;
  texture->_members = std::move(members);
  const auto [shorter, longer] = std::minmax(texture->_width, texture->_height);
  // A missing file leaves the header at zeros, and a claim of 2^31 or more turns negative in the
  // cast; both fail here.
  if (std::string_view(header.signature, 4) != "\x89PNG" || shorter <= 0 || longer > MaxSide) {
    throw std::runtime_error("cannot read the picture " + file.string());
  }
  return texture;
}

const Bytes& Texture::Rgba() const {
  // TextureStore empties the pixels of a file's texture after uploading it, so pointers into them
  // must not be kept across an upload.
  if (_rgba.empty() && !_file.empty()) {
    Picture picture = DecodePicture(ReadFile(_file));
    if (picture.width != _width || picture.height != _height) throw std::runtime_error(_file.string() + " has changed");
    // The file holds the picture unsmeared, so this is due after each decoding.
    for (const Rect& member : _members) SmearEdges(picture, member);
    _rgba = std::move(picture.rgba);
  }
  // Changes nothing when the pixels are there; a blank texture gets its zeros here.
  _rgba.resize(static_cast<std::size_t>(_width) * _height * 4);
  return _rgba;
}

Color Texture::PixelAt(int x, int y) const {
  if (x < 0 || x >= _width || y < 0 || y >= _height) throw std::out_of_range("no such pixel");
  const std::uint8_t* pixel = &Rgba()[(y * _width + x) * 4];
  return Color::Rgb(pixel[0], pixel[1], pixel[2], pixel[3]);
}

Bytes Texture::EncodePng() const {
  // The surface borrows the pixels instead of copying them, and saving only reads them, hence the
  // const_cast.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(Rgba().data()), _width, _height,
                                                           32, _width * 4, SDL_PIXELFORMAT_RGBA32));
  Bytes png;
  SDL_RWops sink{};
  sink.hidden.unknown.data1 = &png;
  sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
    auto& into = *static_cast<Bytes*>(self->hidden.unknown.data1);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    into.insert(into.end(), bytes, bytes + size * count);
    return count;
  };
  // The 0 leaves the sink open, which it must, since it has no close function.
  if (!surface || IMG_SavePNG_RW(surface.get(), &sink, 0) != 0) throw std::runtime_error(SDL_GetError());
  return png;
}

}  // namespace engine
