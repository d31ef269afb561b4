#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The addresses of pages and of what they refer to.
namespace engine::address {

inline constexpr std::string_view FilePrefix = "file://";

/// The absolute address that `reference` means on the page at `base`.
std::string Resolve(std::string_view base, std::string_view reference);

bool IsLocal(std::string_view url);
/// Whether a page may refer to that address: a remote one cannot lead to a local file.
bool MayLead(std::string_view from, std::string_view to);
/// The file that a local address names.
std::filesystem::path FileOf(std::string_view url);

std::string_view WithoutFragment(std::string_view url);
/// What follows "#", decoded.
std::string FragmentOf(std::string_view url);

}  // namespace engine::address
