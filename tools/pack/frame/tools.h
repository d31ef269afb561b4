#pragma once

#include <functional>

#include "pack/frame/files.h"
#include "pack/frame/scratch.h"

namespace pack {

/// Runs a program, with no shell between, and returns what it printed. Throws that text if the program fails.
std::string RunTool(std::vector<std::string> command);

/// The result of a slow `render`, which runs only if nothing is stored yet for `recipe`: a text that holds all that
/// the result depends on. The store is $KELMO_PACK_CACHE (default build/pack-cache); checkouts may share it.
Bytes Cached(std::string_view recipe, const std::function<Bytes()>& render);

}  // namespace pack
