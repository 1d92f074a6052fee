// make_soundfont: the game's own soundfont, cut out of a General MIDI one at build time. It keeps
// the presets the game's tunes select (plus the piano and the standard kit a channel starts on)
// with the instruments and samples they play, and drops everything else, so the music sounds the
// same on every machine and the synthesizer holds a few megabytes instead of a whole GM set.
//
//   make_soundfont FULL.sf2 OUT.sf2 TUNE.mid...
//
// Which preset a selection lands on is asked of FluidSynth itself, with the full soundfont
// loaded, so its bank rules and fallbacks pick exactly what the game would have played.

#include <fluidsynth.h>
#include <libinstpatch/libinstpatch.h>

#include <algorithm>

#include <bitset>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host/host.h"
#include "host/midi_instruments.h"

namespace {

using Locale = std::pair<int, int>;  // bank, program
using Keys = std::bitset<128>;

void QuietLog(int, const char*, void*) {}
// The GM font's odd stereo links draw one warning a sample from the reader; they change nothing
// that is kept.
void QuietGLog(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

// The presets FluidSynth plays for every selection in the tunes, and for a channel's start.
bool PresetsUsed(const std::string& full, const std::vector<std::string>& tunes, std::map<Locale, Keys>& used) {
  for (int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG}) fluid_set_log_function(level, QuietLog, nullptr);
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);  // no sample is needed
  fluid_synth_t* synth = new_fluid_synth(settings);
  bool ok = synth && fluid_synth_sfload(synth, full.c_str(), 1) != FLUID_FAILED;
  auto note = [&](int channel, const Keys& keys) {
    if (fluid_preset_t* preset = fluid_synth_get_channel_preset(synth, channel))
      used[{fluid_preset_get_banknum(preset), fluid_preset_get_num(preset)}] |= keys;
  };
  if (ok) {  // a channel starts on these (with no key struck, they cost no samples)
    fluid_synth_system_reset(synth);
    note(0, {});
    note(9, {});
  }
  for (const std::string& tune : tunes) {
    std::vector<uint8_t> bytes;
    if (!ok) break;
    if (!ReadWholeFile(tune, bytes)) {
      std::fprintf(stderr, "make_soundfont: cannot read %s\n", tune.c_str());
      ok = false;
      break;
    }
    std::vector<Keys> keys;
    const std::vector<Instrument> instruments = InstrumentsAndKeysOf(bytes, &keys);
    for (size_t n = 0; n < instruments.size(); ++n) {
      const Instrument& i = instruments[n];
      const int channel = i.drums ? 9 : 0;
      fluid_synth_system_reset(synth);
      fluid_synth_cc(synth, channel, 0, i.bankHigh);
      fluid_synth_cc(synth, channel, 32, i.bankLow);
      fluid_synth_program_change(synth, channel, i.program);
      note(channel, keys[n]);
    }
  }
  if (synth) delete_fluid_synth(synth);
  delete_fluid_settings(settings);
  if (!ok) std::fprintf(stderr, "make_soundfont: cannot load %s\n", full.c_str());
  return ok;
}

template <typename Item>
std::vector<Item*> Children(IpatchSF2* font, GType type) {
  std::vector<Item*> out;
  IpatchList* list = ipatch_container_get_children(IPATCH_CONTAINER(font), type);
  for (GList* l = list->items; l; l = l->next) out.push_back(reinterpret_cast<Item*>(l->data));
  g_object_unref(list);
  return out;  // the font holds them
}

// The keys a zone answers to.
Keys RangeOf(GObject* zone) {
  IpatchRange* range = nullptr;
  g_object_get(zone, "note-range", &range, nullptr);
  Keys keys;
  const int low = range ? std::max(range->low, 0) : 0, high = range ? std::min(range->high, 127) : 127;
  for (int k = low; k <= high; ++k) keys.set(k);
  if (range) ipatch_range_free(range);
  return keys;
}

std::vector<GObject*> ZonesOf(IpatchItem* item, GType type) {
  std::vector<GObject*> out;
  IpatchList* list = ipatch_container_get_children(IPATCH_CONTAINER(item), type);
  for (GList* l = list->items; l; l = l->next) out.push_back(G_OBJECT(l->data));
  g_object_unref(list);
  return out;
}

bool Referenced(IpatchItem* item) {
  IpatchList* refs = ipatch_sf2_get_zone_references(item);
  const bool any = refs && refs->items;
  if (refs) g_object_unref(refs);
  return any;
}

bool Fail(const char* what, GError* error) {
  std::fprintf(stderr, "make_soundfont: %s: %s\n", what, error ? error->message : "failed");
  if (error) g_error_free(error);
  return false;
}

bool Cut(const std::string& full, const std::string& out, const std::map<Locale, Keys>& used) {
  ipatch_init();
  g_log_set_handler("libInstPatch", G_LOG_LEVEL_WARNING, QuietGLog, nullptr);
  g_log_set_handler(nullptr, G_LOG_LEVEL_WARNING, QuietGLog, nullptr);
  GError* error = nullptr;
  IpatchSF2File* file = ipatch_sf2_file_new();
  ipatch_file_set_name(IPATCH_FILE(file), full.c_str());
  IpatchFileHandle* in = ipatch_file_open(IPATCH_FILE(file), nullptr, "r", &error);
  if (!in) return Fail("cannot open the full soundfont", error);
  IpatchSF2Reader* reader = ipatch_sf2_reader_new(in);
  IpatchSF2* font = ipatch_sf2_reader_load(reader, &error);
  g_object_unref(reader);
  if (!font) return Fail("cannot read the full soundfont", error);

  // Presets no tune selects go; in the others, the zones of keys no tune strikes (a drum kit
  // keeps the few drums the tunes play). Zones are picked by key alone for what we keep, so
  // every note still finds the zones it sounded with.
  size_t kept = 0;
  std::map<IpatchSF2Inst*, Keys> instKeys;
  for (IpatchSF2Preset* preset : Children<IpatchSF2Preset>(font, IPATCH_TYPE_SF2_PRESET)) {
    int bank = 0, program = 0;
    ipatch_sf2_preset_get_midi_locale(preset, &bank, &program);
    const auto found = used.find({bank, program});
    if (found == used.end()) {
      ipatch_item_remove(IPATCH_ITEM(preset));
      continue;
    }
    ++kept;
    for (GObject* zone : ZonesOf(IPATCH_ITEM(preset), IPATCH_TYPE_SF2_PZONE)) {
      const Keys keys = found->second & RangeOf(zone);
      if (keys.none()) {
        ipatch_item_remove(IPATCH_ITEM(zone));
        continue;
      }
      IpatchSF2Inst* inst = IPATCH_SF2_INST(ipatch_sf2_zone_peek_link_item(IPATCH_SF2_ZONE(zone)));
      if (inst) instKeys[inst] |= keys;
    }
  }
  if (kept != used.size()) return Fail("a preset FluidSynth chose is not in the file", nullptr);
  for (IpatchSF2Inst* inst : Children<IpatchSF2Inst>(font, IPATCH_TYPE_SF2_INST)) {
    const auto found = instKeys.find(inst);
    if (found == instKeys.end() || !Referenced(IPATCH_ITEM(inst))) {
      ipatch_item_remove(IPATCH_ITEM(inst));
      continue;
    }
    for (GObject* zone : ZonesOf(IPATCH_ITEM(inst), IPATCH_TYPE_SF2_IZONE))
      if ((found->second & RangeOf(zone)).none()) ipatch_item_remove(IPATCH_ITEM(zone));
  }
  // A stereo sample's other side stays with it.
  std::set<IpatchSF2Sample*> keep;
  for (IpatchSF2Sample* sample : Children<IpatchSF2Sample>(font, IPATCH_TYPE_SF2_SAMPLE))
    if (Referenced(IPATCH_ITEM(sample))) {
      keep.insert(sample);
      if (IpatchSF2Sample* other = ipatch_sf2_sample_peek_linked(sample)) keep.insert(other);
    }
  for (IpatchSF2Sample* sample : Children<IpatchSF2Sample>(font, IPATCH_TYPE_SF2_SAMPLE))
    if (!keep.count(sample)) ipatch_item_remove(IPATCH_ITEM(sample));

  ipatch_sf2_set_info(font, IPATCH_SF2_NAME, "ORVANTE ZURAR music");
  ipatch_sf2_set_info(font, IPATCH_SF2_COMMENT,
                      "The presets the game's music uses, taken from FluidR3_GM (MIT licence).");
  const std::string part = out + ".part";
  IpatchSF2File* outFile = ipatch_sf2_file_new();
  IpatchFileHandle* handle = ipatch_file_open(IPATCH_FILE(outFile), part.c_str(), "w", &error);
  if (!handle) return Fail("cannot create the soundfont", error);
  IpatchSF2Writer* writer = ipatch_sf2_writer_new(handle, font);
  const bool saved = ipatch_sf2_writer_save(writer, &error);
  g_object_unref(writer);  // closes the file
  if (!saved) return Fail("cannot write the soundfont", error);
  if (std::rename(part.c_str(), out.c_str()) != 0) return Fail("cannot put the soundfont in place", nullptr);
  std::printf("make_soundfont: %zu presets kept in %s\n", kept, out.c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: make_soundfont FULL.sf2 OUT.sf2 TUNE.mid...\n");
    return 2;
  }
  std::vector<std::string> tunes(argv + 3, argv + argc);
  std::map<Locale, Keys> used;
  if (!PresetsUsed(argv[1], tunes, used)) return 1;
  return Cut(argv[1], argv[2], used) ? 0 : 1;
}
