#include "content/archive/cpk_bindable.h"

#include "data/cipher/cipher.h"

namespace KELMO_APP::Common::CPK {
namespace {

/// The side in pixels of what stands in for a picture that does not decode.
constexpr int BlankSide = 2;

template <class T>
Task<T> Within(double timeoutSeconds, Task<T> task) {
  return timeoutSeconds > 0 ? WithTimeout(std::move(task), timeoutSeconds) : std::move(task);
}

}  // namespace

const Archive& CPKBindable::Binder() const {
  RequireBound();
  return _binder->Contents();
}

Task<> CPKBindable::BindRequestAsync(std::filesystem::path cpkPath, double timeoutSeconds) {
  if (!_binder) throw std::logic_error("The binder has been disposed.");
  co_await Within(timeoutSeconds, _binder->Bind(std::move(cpkPath)));
}

Task<Bytes> CPKBindable::LoadFileAsync(std::string filePath, double timeoutSeconds) {
  RequireBound();
  co_return co_await Within(timeoutSeconds, _binder->Load(std::move(filePath)));
}

void CPKBindable::RequireBound() const {
  if (!EnabledBindID()) throw std::logic_error("Bind ID is invalid.");
}

Task<std::shared_ptr<Texture>> CPKTextureInclusionLoadableBase::LoadTextureAsync(std::string path) {
  const Bytes enciphered = co_await _binding.LoadFileAsync(path + ".tik");
  const Bytes plain = AES256CBC::DecryptCPK(enciphered);
  try {
    co_return Texture::Decode(plain);
  } catch (const std::runtime_error&) {
    // The entry deciphered, so the archive is sound; a picture it holds that cannot be shown just shows nothing.
    co_return std::make_shared<Texture>(BlankSide, BlankSide, Bytes());
  }
}

Task<std::vector<std::shared_ptr<Texture>>> CPKTextureInclusionLoadableBase::LoadTexturesAsync(std::string prefix,
                                                                                               int count) {
  std::vector<std::shared_ptr<Texture>> textures;
  for (int i = 0; i < count; ++i) textures.push_back(co_await LoadTextureAsync(fmt::format("{}_{}", prefix, i)));
  co_return textures;
}

}  // namespace KELMO_APP::Common::CPK
