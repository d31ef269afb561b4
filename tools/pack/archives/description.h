#pragma once

#include <initializer_list>
#include <optional>
#include <span>

#include "pack/frame/files.h"

namespace pack {

/// A file of "key: value" lines. Every mistake is thrown as a `SourceError` with its line.
class Description {
 public:
  /// A word that a key allows, and the number that it stands for.
  struct Choice {
    std::string_view word;
    int number = 0;
  };

  Description(fs::path file, std::initializer_list<std::string_view> allowedKeys);

  bool Has(const std::string& key) const { return _entries.contains(key); }
  const std::string& Text(const std::string& key) const;
  std::string OptionalText(const std::string& key) const { return Has(key) ? Text(key) : ""; }
  std::vector<std::string> Words(const std::string& key) const;
  std::vector<double> Numbers(const std::string& key, double min, double max) const;
  double Number(const std::string& key, double min, double max) const;
  int OneOf(const std::string& key, std::span<const Choice> choices) const;
  /// "yes" or "no"; false when absent.
  bool Flag(const std::string& key) const;

  [[noreturn]] void Fail(const std::string& key, std::string_view message) const;

 private:
  struct Entry {
    std::string value;
    int line = 0;
  };

  fs::path _file;
  std::map<std::string, Entry> _entries;
};

}  // namespace pack
