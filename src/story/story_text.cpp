// The story's words as the game holds them: loaded once from story.txt, the prologue and staff
// roll for the scripted stages, the episode titles, and each message step's script, rebuilt
// from its parts whenever a scene asks.
#include <algorithm>
#include <cstdio>

#include "host/host.h"
#include "story/message_metrics.h"
#include "story/story.h"
#include "story/story_file.h"

std::string PrologueLines[15];
std::string StaffNames[10];
std::string EpisodeTitles[7];

namespace {

StoryFile Loaded;
// Each scene's speakers in the order they first speak: SpeakerNames(1) is the first.
std::vector<std::string> SceneSpeakers[STORY_SCENES];

const StoryStep* FindStep(int scene, int step, int difficulty) {
  const StoryStep* plain = nullptr;
  for (const StoryStep& s : Loaded.steps) {
    if (s.scene != scene || s.step != step) continue;
    if (s.difficulty == difficulty) return &s;
    if (s.difficulty < 0) plain = &s;
  }
  return plain;
}

}  // namespace

bool LoadStory(const std::string& path, std::string& error) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, bytes)) {
    error = "missing story file " + path + " (the game's words; the content generator writes it)";
    return false;
  }
  StoryFile story;
  if (!ParseStoryFile(std::string(bytes.begin(), bytes.end()), path, story, error)) return false;
  // A hand-edited or translated file may say more than a page holds; the window would type it
  // under the prompt or break a line of its own accord.
  if (!StoryPagesFit(story, path, error)) return false;
  Loaded = std::move(story);
  for (int i = 0; i < PROLOGUE_LINE_COUNT; ++i) PrologueLines[i] = Loaded.prologue[static_cast<size_t>(i)];
  for (int i = 0; i < STAFF_NAME_COUNT; ++i) StaffNames[i] = Loaded.staff[static_cast<size_t>(i)];
  for (int e = 1; e <= EPISODE_COUNT; ++e) EpisodeTitles[e] = Loaded.titles[e];
  for (std::vector<std::string>& names : SceneSpeakers) names.clear();
  for (const StoryStep& s : Loaded.steps)
    for (const StoryItem& item : s.items) {
      std::vector<std::string>& names = SceneSpeakers[s.scene];
      if (item.kind == StoryItem::PAGE && std::find(names.begin(), names.end(), item.text) == names.end())
        names.push_back(item.text);
    }
  return true;
}

const char* StoryFileName(int language) { return language == STORY_JAPANESE ? "story-ja.txt" : "story.txt"; }

bool LoadStoryInLanguage(const std::string& folder, int language, std::string& error) {
  std::string path = folder + "/" + StoryFileName(language);
  if (language != STORY_ENGLISH && !FileExists(path)) {
    const std::string english = folder + "/" + StoryFileName(STORY_ENGLISH);
    std::fprintf(stderr, "orvante: no %s, the story is told in English (%s)\n", path.c_str(), english.c_str());
    path = english;
  }
  return LoadStory(path, error);
}

void SetSpeakerNames(int scene, int from, int to) {
  if (scene < 0 || scene >= STORY_SCENES) return;
  const std::vector<std::string>& names = SceneSpeakers[scene];
  for (int i = std::max(from, 1); i <= std::min(to, 10); ++i)
    SpeakerNames[i] = static_cast<size_t>(i) <= names.size() ? SpeakerPrefix(names[static_cast<size_t>(i - 1)]) : "";
}

void BuildStepScript(int scene, int step, int difficulty) {
  const StoryStep* words = FindStep(scene, step, difficulty);
  if (words == nullptr) {
    ScriptText[1].clear();
    return;
  }
  const std::vector<std::string>& names = SceneSpeakers[scene];
  ScriptText[1] = StepMarkup(*words, [&](const std::string& name) -> const std::string& {
    const auto at = std::find(names.begin(), names.end(), name);
    return SpeakerNames[1 + (at - names.begin())];
  });
}
