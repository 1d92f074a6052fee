// assetgen: makes the game's data folder. Each product has its folder and its entry point:
//   pictures/   the gameplay pictures of d/gfx/, the drawing kit, the desktop icons
//   scenes/     the story's pictures of d/gfx/ (drawn for pictures/)
//   maps/       d/bg.map, d/st*.map from the authored maps/*.txt; the enemy zoo; the previews
//   music/      d/bNN.mid from music/*.score
//   sounds/     d/sNN.wav
//   story/      d/story.txt from story/story.txt
//   contacts/   d/gfx/contact*.png, the review sheets
// Everything written is read back and checked before the run succeeds.
//
//   assetgen --out DIR [--zoo DIR]    write the data set (and the enemy zoo's copy)
//            [--music DIR]              with the tunes compiled from the scores in DIR
//            [--story DIR]              with the story's words from DIR/story.txt
//            [--maps DIR]               with the stage maps authored in DIR
//            [--icons DIR]              and the desktop icons
//   assetgen --preview DIR            pictures of every stage's route through its maps
//   assetgen --self-test              check the pair rules themselves

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "contacts/contacts.h"
#include "data_folder.h"
#include "maps/maps.h"
#include "music/music.h"
#include "pictures/icons.h"
#include "pictures/pictures.h"
#include "sounds/sounds.h"
#include "story/story_words.h"

namespace fs = std::filesystem;

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: assetgen --out DIR [--zoo DIR] [--music DIR] [--story DIR] [--maps DIR] [--icons DIR]\n"
               "       assetgen [--maps DIR] [--preview-losses SURVEY.json] --preview DIR\n       assetgen --self-test\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path out, zoo, music, story, icons;  // music: the folder of the scores; story: of the words
  bool selfTest = false;
  // The map texts are read from --maps DIR wherever it stands (the previews read them too).
  std::string surveyLosses;  // the survey whose losses the previews mark
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string(argv[i]) == "--maps") SetMapTextDir(argv[i + 1]);
    if (std::string(argv[i]) == "--preview-losses") surveyLosses = argv[i + 1];
  }
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--out" && i + 1 < argc)
      out = argv[++i];
    else if (arg == "--zoo" && i + 1 < argc)
      zoo = argv[++i];
    else if (arg == "--music" && i + 1 < argc)
      music = argv[++i];
    else if (arg == "--story" && i + 1 < argc)
      story = argv[++i];
    else if ((arg == "--maps" || arg == "--preview-losses") && i + 1 < argc)
      ++i;
    else if (arg == "--icons" && i + 1 < argc)
      icons = argv[++i];
    else if (arg == "--preview" && i + 1 < argc)  // strip pictures of the stage routes
      return WriteMapPreviews(argv[++i], surveyLosses) ? 0 : 1;
    else if (arg == "--self-test")
      selfTest = true;
    else
      return Usage();
  }
  if (selfTest) return RunPairSelfTest() == 0 && RunMusicSelfTest() == 0 ? 0 : 1;
  if (out.empty()) return Usage();

  const auto start = std::chrono::steady_clock::now();
  std::vector<DataFile> files = DrawPictures();
  for (MapFile& m : BuildMaps()) files.push_back({m.name, std::move(m.bytes)});

  // The zoo is the same data set; its stage maps are replaced by the parade (maps/zoo.h) below.
  std::vector<fs::path> dirs{out};
  if (!zoo.empty()) dirs.push_back(zoo);
  int failures = 0;
  for (const fs::path& dir : dirs) {
    if (!WriteDataFiles(dir, files)) return 1;
    if (!music.empty() && !WriteMusic(music.string(), dir.string())) return 1;
    if (!WriteSounds(dir.string())) return 1;
    if (!story.empty() && !WriteStoryWords(story.string(), dir.string())) return 1;
    std::vector<CheckedPicture> checked;
    failures += CheckPictures(dir, &checked) + CheckMaps(dir);
    // Only looked at, so a sheet that cannot be written is told but fails nothing.
    if (!WriteContactSheets(dir.string(), checked, dir == dirs.front()))
      std::fprintf(stderr, "assetgen: a contact sheet in %s could not be written\n", dir.c_str());
  }
  if (!zoo.empty() && !WriteZooMaps(zoo.string())) return 1;
  if (!icons.empty() && !WriteIcons(icons.string())) return 1;
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  if (failures) {
    std::fprintf(stderr, "assetgen: %d problem(s) in the data set\n", failures);
    return 1;
  }
  std::printf("assetgen: %d pictures, %zu files written to %zu folder(s) and checked in %.0f ms\n",
              SHEET_PICTURE_COUNT, files.size(), dirs.size(), ms);
  return 0;
}
