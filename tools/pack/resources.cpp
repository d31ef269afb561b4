/*
 * Turns each file of a source folder into one job, chosen by its extension, with the target path
 * mirroring the source path. Nothing is rendered or copied here: the jobs hold functions that the
 * packer calls later, perhaps on other threads, so they capture their paths by value.
 */
#include "pack/resources.h"

#include <cmath>
#include <sstream>

#include "pack/pictures/pictures.h"
#include "pack/sounds/cue_source.h"
#include "pack/sounds/music.h"

namespace pack {
namespace {

std::string WithExtension(fs::path path, const char* extension) { return path.replace_extension(extension); }

Job PictureJob(const fs::path& source, const fs::path& target, double scale) {
  Job job{source, PictureInputs()};
  job.inputs.push_back(source);
  job.build = [=]() -> Files {
    // Whether the file is a sheet is decided at build time. The source is among the inputs, so
    // adding `data-sheet` makes the job run again.
    if (!IsSheet(source)) return {{WithExtension(target, ".png"), RenderSvg(source, {scale})}};
    const Atlas atlas = RenderAtlas(source, {scale});
    return {{WithExtension(target, ".png"), atlas.png}, {WithExtension(target, ".sheet.json"), ToBytes(atlas.json)}};
  };
  return job;
}

Job CueSheetJob(const fs::path& source, const fs::path& target) {
  Job job{source, SoundInputs()};
  // The folder, for the scores that lie beside the source.
  job.inputs.push_back(source.parent_path());
  job.build = [=] { return Files{{WithExtension(target, ".acb"), CompileCueSheet(source)}}; };
  return job;
}

/// A hit mask, one byte a pixel from the lower edge up, from "WIDTH HEIGHT CENTER_Y RADIUS" after a line of comment.
Bytes RenderMask(const fs::path& source) {
  std::istringstream numbers(ReadText(source));
  std::string comment;
  std::getline(numbers, comment);
  int width = 0, height = 0;
  double centerY = 0, radius = 0;
  if (!(numbers >> width >> height >> centerY >> radius)) throw SourceError(source, 2, "expected four numbers");

  Bytes mask;
  for (int y = 0; y < height; ++y) {
    // Measures from the middle of each pixel to a centre halfway across; the comparison gives 1
    // inside the circle and 0 outside. With "4 4 2 1", pixel (1, 1) lies 0.71 from the centre and
    // gets 1, while (0, 1) lies 1.58 away and gets 0.
    for (int x = 0; x < width; ++x) mask.push_back(std::hypot(x + 0.5 - width / 2.0, y + 0.5 - centerY) <= radius);
  }
  return mask;
}

Job MaskJob(const fs::path& source, const fs::path& target) {
  // The target loses its extension altogether.
  return {source, {source}, [=] { return Files{{WithExtension(target, ""), RenderMask(source)}}; }};
}

Job CopyJob(const fs::path& source, const fs::path& target) {
  return {source, {source}, [=] { return Files{{target, ReadBytes(source)}}; }};
}

}  // namespace

std::vector<Job> FolderJobs(const fs::path& folder, const fs::path& target, double scale) {
  std::vector<Job> jobs;
  for (const fs::path& source : FilesBelow(folder)) {
    const fs::path path = target / source.lexically_relative(folder);
    if (source.extension() == ".svg") {
      jobs.push_back(PictureJob(source, path, scale));
    } else if (source.extension() == ".cues") {
      jobs.push_back(CueSheetJob(source, path));
    } else if (source.extension() == ".mask") {
      jobs.push_back(MaskJob(source, path));
    } else if (source.extension() != ".abc") {
      // Scores with ".abc" get no job of their own; they count as inputs of the cue sheets in
      // their folder.
      jobs.push_back(CopyJob(source, path));
    }
  }
  return jobs;
}

}  // namespace pack
