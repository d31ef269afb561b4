#pragma once

#include "pack/frame/files.h"

namespace pack {

/// An element of an SVG file, with its place in the text.
struct SvgElement {
  std::string name;
  std::map<std::string, std::string> attributes;
  int line = 0;
  std::size_t begin = 0;
  std::size_t end = 0;
};

/// An SVG file, taken apart as far as the packer needs: the root, its children, and the shared art that they use.
class Svg {
 public:
  /// Reads a file. `art` is the folder that references such as `href="art:drums#face"` lead to.
  Svg(fs::path file, fs::path art);

  const fs::path& File() const { return _file; }
  const SvgElement& Root() const { return _root; }
  const std::vector<SvgElement>& Children() const { return _children; }
  std::string_view TextOf(const SvgElement& element) const;

  /// The positive number in an attribute, such as a width.
  double Number(const SvgElement& element, const std::string& attribute) const;

  /// A document that stands alone: the root, with some attributes replaced, around `body` and the shared art.
  std::string Document(std::map<std::string, std::string> attributes, std::string_view body) const;

 private:
  void Parse();
  void CollectArt(std::map<std::string, Svg>& used) const;
  std::string AsDefinitions(const std::string& name) const;
  int LineAt(std::size_t offset) const;

  fs::path _file;
  fs::path _art;
  std::string _text;
  SvgElement _root;
  std::vector<SvgElement> _children;
};

}  // namespace pack
