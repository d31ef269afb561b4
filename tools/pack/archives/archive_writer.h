#pragma once

#include "pack/frame/files.h"

namespace pack {

/// The key and IV with which the game deciphers archives.
struct ArchiveCipher {
  static ArchiveCipher FromSettings(const fs::path& settings);

  std::string key;
  std::string iv;
};

/// Collects the entries of one ".cpk".
class ArchiveWriter {
 public:
  explicit ArchiveWriter(ArchiveCipher cipher) : _cipher(std::move(cipher)) {}

  void Add(const std::string& entry, Bytes bytes) { _entries[entry] = std::move(bytes); }
  void AddEnciphered(const std::string& entry, const Bytes& bytes);
  void AddPicture(const std::string& name, const Bytes& png) { AddEnciphered(name + ".tik", png); }
  Bytes Finish() const { return Zip(_entries); }

 private:
  ArchiveCipher _cipher;
  Files _entries;
};

/// The pictures drawn from the SVG files directly in a folder, at the game's two pixels to a unit.
class FolderPictures {
 public:
  explicit FolderPictures(fs::path folder, const fs::path& except = {});

  /// As PNG, by name.
  const Files& All() const { return _pictures; }
  /// A missing picture is a mistake in the folder.
  const Bytes& Get(const std::string& name) const;

 private:
  fs::path _folder;
  Files _pictures;
};

}  // namespace pack
