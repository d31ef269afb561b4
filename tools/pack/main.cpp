/*
 * Gathers the jobs for all content, runs them through one packer, and turns the outcome into the
 * exit code.
 */
#include <fmt/format.h>

#include <cstdlib>

#include "pack/archives/archives.h"
#include "pack/frame/packer.h"
#include "pack/resources.h"
#include "pack/stage/stage_parts.h"

namespace {

bool PackEverything() {
  std::vector<pack::Job> jobs;
  const auto add = [&](const std::vector<pack::Job>& more) { jobs.insert(jobs.end(), more.begin(), more.end()); };
  add(pack::ArchiveJobs("assets", "config/local.json"));
  add(pack::FolderJobs("assets/resources", "resources", 2));
  add(pack::FolderJobs("assets/server", "server", 1));
  add(pack::StagePartJobs("assets/stage", "resources/MelodyItems"));

  pack::Packer packer("build/content");
  packer.Run(jobs);
  // This needs a call of its own: Run returns once its jobs are done, so the manifest job starts
  // with the other outputs in place.
  packer.Run({pack::ManifestJob("assets", packer.Output())});
  return packer.Finish();
}

}  // namespace

/// Builds assets/ into build/content.
int main(int argc, char**) try {
  // The paths above are relative, so they lead to the assets only from the root.
  if (argc > 1 || !std::filesystem::is_directory("tools/pack")) {
    throw std::runtime_error("run it from the project's root, without arguments");
  }
  return PackEverything() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  fmt::print(stderr, "kelmo-pack: {}\n", error.what());
  return EXIT_FAILURE;
}
