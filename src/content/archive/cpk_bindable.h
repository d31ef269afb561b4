#pragma once

#include <memory>
#include <string>

#include "engine/archive/archive_binder.h"
#include "framework/namespaces.h"

namespace KELMO_APP::Common::CPK {

/// One binding of one archive, released when this object goes.
///
/// A time-out of 0 means none. To cancel a bind or a read, stop the task that awaits it; one that is under way when the
/// binding is released ends with `Cancelled`.
class CPKBindable : public Object {
 public:
  CPKBindable() { CreateBinder(); }

  /// Makes this object usable again after `Dispose`.
  void CreateBinder() { _binder = std::make_unique<ArchiveBinder>(); }
  void Dispose() { _binder.reset(); }

  bool EnabledBindID() const { return _binder && _binder->IsBound(); }
  /// The bound archive, for adding its cue sheets. Throws while there is none.
  const Archive& Binder() const;

  Task<> BindRequestAsync(std::filesystem::path cpkPath, double timeoutSeconds = 0);
  Task<Bytes> LoadFileAsync(std::string filePath, double timeoutSeconds = 0);

 private:
  void RequireBound() const;

  std::unique_ptr<ArchiveBinder> _binder;
};

/// The base of every archive reader: bind it, read from it, and let it go (or `Dispose` it) to release the archive.
class CPKLoadableBase : public Object {
 public:
  const std::filesystem::path& GetCPKPath() const { return _path; }
  Task<> BindRequestAsync(double timeoutSeconds = 0) { return _binding.BindRequestAsync(_path, timeoutSeconds); }
  void Dispose() { _binding.Dispose(); }

 protected:
  explicit CPKLoadableBase(std::filesystem::path path) : _path(std::move(path)) {}

  CPKBindable _binding;

 private:
  std::filesystem::path _path;
};

/// A reader of an archive that holds enciphered pictures.
class CPKTextureInclusionLoadableBase : public CPKLoadableBase {
 public:
  /// The picture in the entry `path` + ".tik". Bytes that decipher but are no picture give a small blank one.
  Task<std::shared_ptr<Texture>> LoadTextureAsync(std::string path);
  /// The pictures `prefix`_0, `prefix`_1 and so on: all of them, or an error.
  Task<std::vector<std::shared_ptr<Texture>>> LoadTexturesAsync(std::string prefix, int count);

 protected:
  using CPKLoadableBase::CPKLoadableBase;
};

}  // namespace KELMO_APP::Common::CPK
