// The music: compiles the text scores of tools/assetgen/music into format-1 Standard MIDI Files,
// checks each tune's start positions and lengths, and warns of lead/harmony clashes on strong beats.
//
// The score language, one statement a line; // starts a comment.
//
//   title "Stage 1"    tempo 150    time 4/4    division 480
//   level -2           the tune's place in the mix, in dB (-12..12): every velocity is scaled by
//                      10^(dB/40), the synthesizer's velocity curve, so a tune is trimmed as a
//                      whole against the others (the game's mix check measures the result)
//   channel lead ch=1 prog=81 vol=100 pan=64 vel=90 rev=40 cho=0 win=g3 role=lead
//       ch is the MIDI channel 1..16 (10 is drums), prog the General MIDI number 1..128 (on the
//       drum channel, the kit); vel the starting velocity; win the lowest note of chord voicings;
//       role lead|harm|bass|drums|other tells the clash check who is who.
//   figure up 0 1 2 1 r 2      arpeggio steps: indexes into a chord's notes from low to high
//                              (3 on a triad is the root an octave up; -1 the top note an octave
//                              down), r rests
//   pattern NAME ... end       a run of events, played with @NAME
//   grid NAME ... end          drum rows "kick x...x...": one character a sixteenth, x hit,
//                              X accent, o soft, . or - nothing; the rows sound together
//   section NAME [time 15/16] [tempo 140 | tempo 140>100] [bars 8] ... end
//                              lines "CHANNEL events..."; a channel may take several lines, the
//                              channels left out rest; every channel must fill the section
//   song intro A A B+2 A*2     the order of the sections; +N/-N transposes the pitched channels
//
// Events (sticky values carry on to the next event of the same channel line):
//   c4 f#5 bb3 e               a note (c4 is middle C); the octave is sticky when left out
//   :4 :q :e. :q3              duration: sixteenths, or w h q e s, dotted with ., triplet with 3
//   c4+e4+g4:8                 notes struck together
//   Am7:16  Bb/D:8             a chord symbol voiced upward from the window
//   Am%up:1                    a chord played through a figure, each step this long
//   r:4                        a rest
//   kick+crash:4               drum names (on the drum channel): kick kick2 snare snare2 rim
//                              clap hat phat ohat crash crash2 ride bell china splash tom1..tom6
//                              tamb cowbell shaker tri claves wood conga congalo timbale
//   suffixes                   ~ tie into the next event of the same note, ' staccato,
//                              ! accent (+20), ? soft (-30)
//   v90 o4 win=g3 cc7=100      velocity, octave, chord window, a controller change
//   @name @name+5 @name*4      play a pattern, transposed and/or repeated
//   ( ... )*3                  repeat a group
//   |                          bar check: the channel must stand on a bar line here

#include "music.h"

#include "platform/music_table.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Thrown by Fail and caught only in CompileScore, which turns it into "file:line: message". A line
// of 0 stands for the whole score, as for "no channels" or "no song line". Perform appends the
// section and channel names to the message before it rethrows.
struct ScoreError {
  int line;
  std::string message;
};

// Every score fault unwinds through this one exception instead of a return code. Because it is
// [[noreturn]], a caller such as Block may end with a call to Fail and need no return after it.
[[noreturn]] void Fail(int line, const std::string& message) { throw ScoreError{line, message}; }

// ---- names ----

struct DrumName {
  const char* name;
  int key;
};

// Keys are General MIDI percussion note numbers. Both drum tokens in Event and the rows of a grid
// are looked up here, so a name added to this table works in both places.
constexpr DrumName DRUMS[] = {
    {"kick", 36},  {"kick2", 35},  {"snare", 38},   {"snare2", 40}, {"rim", 37},    {"clap", 39},
    {"hat", 42},   {"phat", 44},   {"ohat", 46},    {"crash", 49},  {"crash2", 57}, {"ride", 51},
    {"bell", 53},  {"china", 52},  {"splash", 55},  {"tom1", 50},   {"tom2", 48},   {"tom3", 47},
    {"tom4", 45},  {"tom5", 43},   {"tom6", 41},    {"tamb", 54},   {"cowbell", 56}, {"shaker", 70},
    {"tri", 81},   {"claves", 75}, {"wood", 76},    {"conga", 63},  {"congalo", 64}, {"timbale", 65},
};

// Returns -1 for any name not in the table. Event relies on that -1 to fall through and try the
// part as a pitched note instead.
int DrumKey(const std::string& name) {
  for (const DrumName& d : DRUMS)
    if (name == d.name) return d.key;
  return -1;
}

struct ChordQuality {
  const char* suffix;
  std::vector<int> intervals;
};

// The table is a function-local static, so it is built once and the vectors never move. That
// matters because ParseChord keeps a pointer into them in ChordSymbol::intervals. Intervals are
// semitones above the root, and 14 is the ninth an octave up. The empty suffix is the major triad,
// so a bare "C" matches it.
const std::vector<ChordQuality>& Qualities() {
  static const std::vector<ChordQuality> q = {
      {"", {0, 4, 7}},          {"m", {0, 3, 7}},          {"5", {0, 7}},
      {"6", {0, 4, 7, 9}},      {"m6", {0, 3, 7, 9}},      {"7", {0, 4, 7, 10}},
      {"maj7", {0, 4, 7, 11}},  {"m7", {0, 3, 7, 10}},     {"mmaj7", {0, 3, 7, 11}},
      {"dim", {0, 3, 6}},       {"dim7", {0, 3, 6, 9}},    {"m7b5", {0, 3, 6, 10}},
      {"aug", {0, 4, 8}},       {"sus2", {0, 2, 7}},       {"sus4", {0, 5, 7}},
      {"7sus4", {0, 5, 7, 10}}, {"add9", {0, 4, 7, 14}},   {"madd9", {0, 3, 7, 14}},
      {"9", {0, 4, 7, 10, 14}}, {"m9", {0, 3, 7, 10, 14}}, {"maj9", {0, 4, 7, 11, 14}},
  };
  return q;
}

int LetterClass(char c) {
  // Indexed by c - 'a', so the caller must already have checked that the letter is a..g. The
  // values are pitch classes with C = 0, so 'a' gives 9 and 'c' gives 0.
  static const int CLASSES[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
  return CLASSES[c - 'a'];
}

// Reads accidentals after a letter: # sharpens, b flattens.
int Accidentals(const std::string& s, size_t* i) {
  // Each # or b moves *i past itself, so the caller resumes right after the accidentals. The total
  // may leave the 0..11 range: "cb" gives -1, and ParseNote then turns cb4 into 59, the B below
  // middle C.
  int shift = 0;
  while (*i < s.size() && (s[*i] == '#' || s[*i] == 'b')) shift += s[(*i)++] == '#' ? 1 : -1;
  return shift;
}

// A note name such as c4, f#5, bb3 or e (octave from *octave). Returns false if s is not one.
bool ParseNote(const std::string& s, int* octave, int* pitch) {
  // Only lowercase letters start a note. Uppercase goes to ParseChord, which is how Event tells
  // the note c4 from the chord C.
  if (s.empty() || s[0] < 'a' || s[0] > 'g') return false;
  size_t i = 1;
  const int cls = LetterClass(s[0]) + Accidentals(s, &i);
  // The sticky octave is the default. At most one digit may follow the accidentals, and it must
  // end the string, so octaves run 0..9. Worked example: "f#5" gives class 6 and octave 5, so 12*6
  // + 6 = 78, and c4 gives 60.
  int oct = *octave;
  if (i < s.size()) {
    // A digit updates the caller's sticky octave as well. That is why, in "c4+e+g", the e and the
    // g share octave 4.
    if (!std::isdigit(static_cast<unsigned char>(s[i])) || i + 1 != s.size()) return false;
    oct = s[i] - '0';
  }
  *octave = oct;
  *pitch = 12 * (oct + 1) + cls;
  return true;
}

// root and bass are pitch classes before transposition. VoiceChord adds the transposition later,
// so a song-level +2 moves the whole chord.
struct ChordSymbol {
  int root = 0;  // pitch class, may be transposed later
  const std::vector<int>* intervals = nullptr;
  int bass = -1;  // pitch class of a slash bass, -1 none
};

// The root letter is lowered for LetterClass. The suffix up to any slash must equal a quality
// exactly. Example: "Bb/D" gives root 10, the major triad and bass 2. An unknown suffix such as
// maj13 returns false, and Event then reports an unknown token.
bool ParseChord(const std::string& s, ChordSymbol* chord) {
  if (s.empty() || s[0] < 'A' || s[0] > 'G') return false;
  size_t i = 1;
  chord->root = LetterClass(static_cast<char>(s[0] - 'A' + 'a')) + Accidentals(s, &i);
  const size_t slash = s.find('/', i);
  const std::string suffix = s.substr(i, slash == std::string::npos ? std::string::npos : slash - i);
  chord->intervals = nullptr;
  for (const ChordQuality& q : Qualities())
    if (suffix == q.suffix) chord->intervals = &q.intervals;
  if (!chord->intervals) return false;
  chord->bass = -1;
  if (slash != std::string::npos) {
    const std::string b = s.substr(slash + 1);
    // The bass after the slash must be a bare uppercase letter with accidentals and nothing more.
    // So "C/Em" is refused.
    if (b.empty() || b[0] < 'A' || b[0] > 'G') return false;
    size_t j = 1;
    chord->bass = LetterClass(static_cast<char>(b[0] - 'A' + 'a')) + Accidentals(b, &j);
    if (j != b.size()) return false;
  }
  return true;
}

// Keeps the result in 0..11 even for a negative v, which plain % would not. Example: -1 gives 11.
int Mod12(int v) { return ((v % 12) + 12) % 12; }

// Close voicing upward from the window's lowest note; a slash bass goes just below the chord.
std::vector<int> VoiceChord(const ChordSymbol& c, int transpose, int window) {
  // Close voicing: each tone sits at the lowest pitch at or above the window that has its class.
  // Example: Am with the window at c4 (60) gives classes 9, 0 and 4, so pitches 69, 60 and 64,
  // sorted to 60, 64, 69. Transposition works on classes, so a transposed chord stays inside the
  // window instead of climbing out of it.
  std::vector<int> notes;
  for (int iv : *c.intervals) {
    const int cls = Mod12(c.root + transpose + iv);
    int p = window + Mod12(cls - window);
    // Drops a tone that lands on a pitch already taken, so each pitch appears only once.
    if (std::find(notes.begin(), notes.end(), p) == notes.end()) notes.push_back(p);
  }
  std::sort(notes.begin(), notes.end());
  if (c.bass >= 0) {
    const int cls = Mod12(c.bass + transpose);
    // This is the highest pitch of the bass class lying at or below the lowest chord tone.
    // Example: C/E with the window at c4 gives 60 - Mod12(60 - 4) = 52, which is e3. When the bass
    // class equals the lowest tone's class, the next line moves it a whole octave down so it does
    // not double that tone.
    int p = notes.front() - Mod12(notes.front() - cls);
    if (p == notes.front()) p -= 12;
    notes.insert(notes.begin(), p);
  }
  return notes;
}

// Used only in messages and warnings. Sharps and flats are mixed as listed (eb, ab, bb), and
// octaves follow the c4 = 60 rule, so 64 prints as e4.
std::string NoteName(int pitch) {
  static const char* NAMES[12] = {"c", "c#", "d", "eb", "e", "f", "f#", "g", "ab", "a", "bb", "b"};
  return NAMES[Mod12(pitch)] + std::to_string(pitch / 12 - 1);
}

// Accepts an optional sign followed only by digits. A leading + is allowed because transpositions
// such as "+2" come through here. With at most six digits, std::stoi cannot overflow an int.
bool ParseInt(const std::string& s, int* v) {
  if (s.empty()) return false;
  size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
  if (i == s.size() || s.size() - i > 6) return false;  // no score needs more digits
  for (size_t k = i; k < s.size(); ++k)
    if (!std::isdigit(static_cast<unsigned char>(s[k]))) return false;
  *v = std::stoi(s);
  return true;
}

// ---- the score as read ----

struct Token {
  std::string text;
  // Each token keeps its own score line. So an error inside a pattern points at the pattern's
  // line, not at the line that called it.
  int line;
};

// Only ClashWarnings reads roles. ReadChannel forces ROLE_DRUMS onto channel 10 whatever role the
// score gives it.
enum Role { ROLE_OTHER, ROLE_LEAD, ROLE_HARM, ROLE_BASS, ROLE_DRUMS };

struct Channel {
  std::string name;
  // Stored zero-based. It stays -1 until a ch= setting appears, and ReadChannel refuses a channel
  // left at -1.
  int ch = -1;  // 0..15
  // A prog, rev or cho of -1 means WriteSmf sends no program change, reverb or chorus. Volume and
  // pan are always sent.
  int prog = -1, vol = 100, pan = 64, vel = 90, rev = -1, cho = -1;
  // The default window is 60, middle C.
  int win = 60;
  Role role = ROLE_OTHER;
  int line = 0;
  // Zero-based channel 9 is MIDI channel 10, the General MIDI drum channel.
  bool drums() const { return ch == 9; }
};

struct GridHit {
  // step counts sixteenths from the grid's start. accent is 1 for X, 0 for x and -1 for o, and
  // Velocity turns it into +20 or -30.
  int step, key, accent;
};

// A plain pattern keeps its tokens unparsed until it is played. A grid is parsed at once into hits
// and steps, and steps is how far the grid moves the position when played.
struct Pattern {
  std::vector<Token> tokens;
  bool grid = false;
  std::vector<GridHit> hits;
  int steps = 0;
  int line = 0;
};

struct Meter {
  int num = 4, den = 4;
};

struct Section {
  std::string name;
  int line = 0;
  bool hasMeter = false;
  Meter meter;
  // Equal values are a fixed tempo, and different values a ramp over the section, as written in
  // the score "140>100".
  double tempoFrom = 0, tempoTo = 0;  // 0: keep the tempo in force
  // -1 lets Perform take the section's length from its longest channel.
  int bars = -1;
  // Keyed by channel index, so Perform evaluates channels in declaration order. A channel absent
  // from the map rests for the whole section.
  std::map<int, std::vector<Token>> content;  // channel index -> its events
  // The first score line of each channel, where Perform reports a length mismatch.
  std::map<int, int> firstLine;
};

struct SongItem {
  // section indexes Score::sections; transpose comes from +N or -N and times from *N.
  int section, transpose, times, line;
};

// Lies outside the -15..31 range that ReadFigure accepts for real steps, so a rest can never be
// mistaken for an index.
constexpr int FIGURE_REST = -1000;

struct Score {
  std::string title;
  double level = 0;  // dB
  double tempo = 120;
  Meter meter;
  // Ticks per quarter note. A sixteenth is division / 4, which is 120 at the default.
  int division = 480;
  std::vector<Channel> channels;
  std::map<std::string, Pattern> patterns;
  std::map<std::string, std::vector<int>> figures;  // FIGURE_REST marks a rest
  std::vector<Section> sections;
  std::vector<SongItem> song;
};

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

std::string StripComment(const std::string& line) {
  const size_t c = line.find("//");
  // Cuts from the first "//" anywhere on the line. Every statement, including title, sees only the
  // text before it.
  return c == std::string::npos ? line : line.substr(0, c);
}

// The denominator is limited to 2, 4, 8 or 16 because WriteSmf stores it as a power of two.
// Example: "15/16" gives num 15, den 16.
Meter ParseMeter(const std::string& s, int line) {
  const size_t slash = s.find('/');
  Meter m;
  if (slash == std::string::npos || !ParseInt(s.substr(0, slash), &m.num) ||
      !ParseInt(s.substr(slash + 1), &m.den) || m.num < 1 || m.num > 32 ||
      (m.den != 2 && m.den != 4 && m.den != 8 && m.den != 16))
    Fail(line, "time signature '" + s + "' is not N/2, N/4, N/8 or N/16");
  return m;
}

int ParseNoteArg(const std::string& s, int line) {
  int octave = 4, pitch = 0;
  // A digit is required, so a window never comes from a sticky octave; the 4 given here is never
  // what ends up used. Example: "g3" gives 55.
  if (!ParseNote(s, &octave, &pitch) || s.find_first_of("0123456789") == std::string::npos)
    Fail(line, "'" + s + "' is not a note with an octave, such as g3");
  return pitch;
}

// A line-based parser. next_ is the cursor shared by Read and Block, so a pattern or section body
// is consumed before Read looks at the next statement.
class Reader {
 public:
  explicit Reader(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines_.push_back(StripComment(line));
  }

  // Statements may come in any order, with two limits. A section may name only channels declared
  // above it, and a song line only sections defined above it. Patterns and figures are looked up
  // when played, so they may come after their users.
  Score Read() {
    for (next_ = 0; next_ < lines_.size();) {
      // Score lines are 1-based and are taken before the cursor moves on.
      const int line = static_cast<int>(next_) + 1;
      const std::string raw = lines_[next_++];
      const std::vector<std::string> w = Words(raw);
      if (w.empty()) continue;
      const std::string& key = w[0];
      if (key == "title") {
        // The title is the text between the first and the last double quote. A single quote makes
        // a and b equal and fails.
        const size_t a = raw.find('"'), b = raw.rfind('"');
        if (a == std::string::npos || b == a) Fail(line, "title wants a \"quoted\" name");
        score_.title = raw.substr(a + 1, b - a - 1);
      } else if (key == "level") {
        int db = 0;
        if (w.size() != 2 || !ParseInt(w[1], &db) || db < -12 || db > 12) Fail(line, "level wants -12..12 (dB)");
        score_.level = db;
      } else if (key == "tempo") {
        int t = 0;
        if (w.size() != 2 || !ParseInt(w[1], &t) || t < 20 || t > 300) Fail(line, "tempo wants 20..300");
        score_.tempo = t;
      } else if (key == "time") {
        if (w.size() != 2) Fail(line, "time wants N/D");
        score_.meter = ParseMeter(w[1], line);
      } else if (key == "division") {
        // A multiple of 24 keeps dotted sixteenths (×3/2) and triplet sixteenths (×2/3) at whole
        // ticks. At 480, for example, a sixteenth is 120, dotted 180 and triplet 80. The cap of
        // 7680 keeps the value inside the header's two bytes.
        if (w.size() != 2 || !ParseInt(w[1], &score_.division) || score_.division % 24 != 0 ||
            score_.division < 24 || score_.division > 7680)
          Fail(line, "division wants a multiple of 24 up to 7680");
      } else if (key == "channel") {
        ReadChannel(w, line);
      } else if (key == "figure") {
        ReadFigure(w, line);
      } else if (key == "pattern" || key == "grid") {
        ReadPattern(w, line, key == "grid");
      } else if (key == "section") {
        ReadSection(w, line);
      } else if (key == "song") {
        ReadSong(w, line);
      } else {
        Fail(line, "unknown statement '" + key + "'");
      }
    }
    if (score_.channels.empty()) Fail(0, "no channels");
    if (score_.song.empty()) Fail(0, "no song line");
    return score_;
  }

 private:
  void ReadChannel(const std::vector<std::string>& w, int line) {
    // Example: "channel drums ch=10" becomes ch 9, which then forces ROLE_DRUMS.
    if (w.size() < 3) Fail(line, "channel wants a name and ch=N");
    Channel c;
    c.name = w[1];
    c.line = line;
    if (ChannelIndex(c.name) >= 0) Fail(line, "channel '" + c.name + "' is declared twice");
    for (size_t i = 2; i < w.size(); ++i) {
      const size_t eq = w[i].find('=');
      if (eq == std::string::npos) Fail(line, "'" + w[i] + "' is not key=value");
      const std::string k = w[i].substr(0, eq), v = w[i].substr(eq + 1);
      int n = 0;
      // Parses one setting's value and refuses anything outside lo..hi, naming the setting in the
      // message.
      auto number = [&](int lo, int hi) {
        if (!ParseInt(v, &n) || n < lo || n > hi)
          Fail(line, k + " wants " + std::to_string(lo) + ".." + std::to_string(hi));
        return n;
      };
      // ch and prog are 1-based in the score, as musicians count, and stored 0-based for the MIDI
      // bytes.
      if (k == "ch") c.ch = number(1, 16) - 1;
      else if (k == "prog") c.prog = number(1, 128) - 1;
      else if (k == "vol") c.vol = number(0, 127);
      else if (k == "pan") c.pan = number(0, 127);
      else if (k == "vel") c.vel = number(1, 127);
      else if (k == "rev") c.rev = number(0, 127);
      else if (k == "cho") c.cho = number(0, 127);
      else if (k == "win") c.win = ParseNoteArg(v, line);
      else if (k == "role") {
        if (v == "lead") c.role = ROLE_LEAD;
        else if (v == "harm") c.role = ROLE_HARM;
        else if (v == "bass") c.role = ROLE_BASS;
        else if (v == "drums") c.role = ROLE_DRUMS;
        else if (v == "other") c.role = ROLE_OTHER;
        else Fail(line, "role '" + v + "' is not lead, harm, bass, drums or other");
      } else {
        Fail(line, "unknown channel setting '" + k + "'");
      }
    }
    if (c.ch < 0) Fail(line, "channel '" + c.name + "' has no ch=");
    // Two score channels may not share a MIDI channel. Their controllers and notes would otherwise
    // mix on one stream.
    for (const Channel& o : score_.channels)
      if (o.ch == c.ch) Fail(line, "MIDI channel " + std::to_string(c.ch + 1) + " is already '" + o.name + "'");
    // Comes after the settings, so a role= on channel 10 is overridden.
    if (c.drums()) c.role = ROLE_DRUMS;
    score_.channels.push_back(c);
  }

  void ReadFigure(const std::vector<std::string>& w, int line) {
    if (w.size() < 3) Fail(line, "figure wants a name and steps");
    if (score_.figures.count(w[1])) Fail(line, "figure '" + w[1] + "' is defined twice");
    std::vector<int> steps;
    for (size_t i = 2; i < w.size(); ++i) {
      int n = 0;
      // Steps must lie between -15 and 31. The limits leave room for an octave of wrapping either
      // way on chords of up to five notes.
      if (w[i] == "r") steps.push_back(FIGURE_REST);
      else if (ParseInt(w[i], &n) && n > -16 && n < 32) steps.push_back(n);
      else Fail(line, "figure step '" + w[i] + "' is not an index or r");
    }
    score_.figures[w[1]] = steps;
  }

  // Collects the lines up to "end"; returns them with their line numbers.
  std::vector<std::pair<int, std::string>> Block(int openLine, const std::string& what) {
    // Gathers lines until one that holds only "end", and drops blank lines. Later code may
    // therefore read words[0] without checking. If the file ends first, the fault is reported at
    // the opening statement's line.
    std::vector<std::pair<int, std::string>> body;
    while (next_ < lines_.size()) {
      const int line = static_cast<int>(next_) + 1;
      const std::string raw = lines_[next_++];
      const std::vector<std::string> w = Words(raw);
      if (w.size() == 1 && w[0] == "end") return body;
      if (!w.empty()) body.push_back({line, raw});
    }
    Fail(openLine, what + " has no end");
  }

  void ReadPattern(const std::vector<std::string>& w, int line, bool grid) {
    if (w.size() != 2) Fail(line, std::string(grid ? "grid" : "pattern") + " wants one name");
    if (score_.patterns.count(w[1])) Fail(line, "pattern '" + w[1] + "' is defined twice");
    Pattern p;
    p.grid = grid;
    p.line = line;
    for (const auto& [n, raw] : Block(line, "pattern '" + w[1] + "'")) {
      const std::vector<std::string> words = Words(raw);
      if (!grid) {
        // A plain pattern's tokens stay as text. Chords, transposition and sticky values are
        // applied only when each call evaluates them.
        for (const std::string& t : words) p.tokens.push_back({t, n});
        continue;
      }
      // The first word of a grid row is a drum name, and the rest of the row gives its steps.
      const int key = DrumKey(words[0]);
      if (key < 0) Fail(n, "'" + words[0] + "' is not a drum name");
      // Every character is one sixteenth step, while '|' is skipped so bars can be marked without
      // counting. Example: "x... x..." gives 8 steps with hits at 0 and 4. Every row must match
      // the first row's length.
      int step = 0;
      for (size_t i = 1; i < words.size(); ++i)
        for (char ch : words[i]) {
          if (ch == '|') continue;
          if (ch == 'x') p.hits.push_back({step, key, 0});
          else if (ch == 'X') p.hits.push_back({step, key, 1});
          else if (ch == 'o') p.hits.push_back({step, key, -1});
          else if (ch != '.' && ch != '-') Fail(n, std::string("grid character '") + ch + "' is not x X o . -");
          ++step;
        }
      if (p.steps && step != p.steps)
        Fail(n, "grid row holds " + std::to_string(step) + " steps, the first row " + std::to_string(p.steps));
      p.steps = step;
    }
    if (grid && p.steps == 0) Fail(line, "grid '" + w[1] + "' is empty");
    // The sort is stable, so hits on the same step keep the order of their rows.
    std::stable_sort(p.hits.begin(), p.hits.end(), [](const GridHit& a, const GridHit& b) { return a.step < b.step; });
    score_.patterns[w[1]] = p;
  }

  void ReadSection(const std::vector<std::string>& w, int line) {
    if (w.size() < 2) Fail(line, "section wants a name");
    Section s;
    s.name = w[1];
    s.line = line;
    for (const Section& o : score_.sections)
      if (o.name == s.name) Fail(line, "section '" + s.name + "' is defined twice");
    for (size_t i = 2; i < w.size(); ++i) {
      // Settings come in name and value pairs, and i skips past each value.
      if (i + 1 >= w.size()) Fail(line, "'" + w[i] + "' wants a value");
      const std::string& v = w[++i];
      if (w[i - 1] == "time") {
        s.meter = ParseMeter(v, line);
        s.hasMeter = true;
      } else if (w[i - 1] == "tempo") {
        // "140>100" is a ramp; without '>', b stays unread and From equals To.
        const size_t arrow = v.find('>');
        int a = 0, b = 0;
        if (!ParseInt(v.substr(0, arrow), &a) || (arrow != std::string::npos && !ParseInt(v.substr(arrow + 1), &b)))
          Fail(line, "tempo wants N or N>M");
        s.tempoFrom = a;
        s.tempoTo = arrow == std::string::npos ? a : b;
        if (s.tempoFrom < 20 || s.tempoFrom > 300 || s.tempoTo < 20 || s.tempoTo > 300)
          Fail(line, "tempo wants 20..300");
      } else if (w[i - 1] == "bars") {
        if (!ParseInt(v, &s.bars) || s.bars < 1) Fail(line, "bars wants a count");
      } else {
        Fail(line, "unknown section setting '" + w[i - 1] + "'");
      }
    }
    // Each body line starts with a channel name. Several lines for one channel are appended in
    // order into one token list, so sticky values carry across them. firstLine keeps only the
    // earliest line.
    for (const auto& [n, raw] : Block(line, "section '" + s.name + "'")) {
      const std::vector<std::string> words = Words(raw);
      const int c = ChannelIndex(words[0]);
      if (c < 0) Fail(n, "'" + words[0] + "' is not a channel");
      if (!s.firstLine.count(c)) s.firstLine[c] = n;
      for (size_t i = 1; i < words.size(); ++i) s.content[c].push_back({words[i], n});
    }
    score_.sections.push_back(s);
  }

  // Each word is SECTION, optionally followed by +N or -N and then *N. The star is cut off first,
  // so "B+2*3" works but "B*3+2" does not. Several song lines append to one order.
  void ReadSong(const std::vector<std::string>& w, int line) {
    for (size_t i = 1; i < w.size(); ++i) {
      std::string t = w[i];
      SongItem item{-1, 0, 1, line};
      const size_t star = t.find('*');
      if (star != std::string::npos) {
        if (!ParseInt(t.substr(star + 1), &item.times) || item.times < 1) Fail(line, "'" + t + "': bad repeat");
        t = t.substr(0, star);
      }
      const size_t sign = t.find_first_of("+-");
      if (sign != std::string::npos) {
        if (!ParseInt(t.substr(sign), &item.transpose)) Fail(line, "'" + t + "': bad transposition");
        t = t.substr(0, sign);
      }
      for (size_t k = 0; k < score_.sections.size(); ++k)
        if (score_.sections[k].name == t) item.section = static_cast<int>(k);
      // The section must already be defined, because the search sees only sections read so far.
      if (item.section < 0) Fail(line, "no section '" + t + "' (sections come before the song line)");
      score_.song.push_back(item);
    }
  }

  // A linear search by name. Returns -1 when there is no such channel, which the callers turn into
  // a fault.
  int ChannelIndex(const std::string& name) const {
    for (size_t i = 0; i < score_.channels.size(); ++i)
      if (score_.channels[i].name == name) return static_cast<int>(i);
    return -1;
  }

  std::vector<std::string> lines_;
  // The index of the next unread line, advanced by both Read and Block.
  size_t next_ = 0;
  Score score_;
};

// ---- evaluation: events to timed notes ----

struct Note {
  // start and dur are in ticks. A tie is resolved in Perform, which merges the note into the next
  // one and clears the flag.
  int64_t start, dur;
  int pitch, vel;
  bool tie, staccato;
  int line;
};

struct Controller {
  int64_t tick;
  int number, value;
};

// Copied at each pattern call, so what a pattern changes stays inside it. A ( ... ) group shares
// its caller's Voice instead.
struct Voice {  // the sticky values of one channel line
  int64_t dur;
  int vel, octave, win, transpose;
};

struct ChannelOut {
  std::vector<Note> notes;
  std::vector<Controller> controllers;
};

// Evaluates one channel's tokens for one repetition of a section. pos_ moves forward event by
// event. start_ is where the section began, and bar checks measure from there. Perform reads pos()
// afterwards to get the channel's length.
class Evaluator {
 public:
  Evaluator(const Score& score, const Channel& channel, ChannelOut* out, int64_t start, int64_t barTicks)
      : score_(score), channel_(channel), out_(out), pos_(start), start_(start), barTicks_(barTicks),
        sixteenth_(score.division / 4) {}

  void Run(const std::vector<Token>& tokens, int transpose) {
    // Starts with a quarter-note duration (4 sixteenths), octave 4, and the channel's velocity and
    // window. All the channel's lines in the section then share this Voice.
    Voice v{4 * sixteenth_, channel_.vel, 4, channel_.win, transpose};
    Eval(tokens, 0, tokens.size(), &v, 0);
  }
  int64_t pos() const { return pos_; }

 private:
  void Eval(const std::vector<Token>& tokens, size_t begin, size_t end, Voice* v, int depth) {
    // The depth limit stops a pattern that calls itself, directly or in a ring, before the stack
    // runs out.
    if (depth > 32) Fail(tokens[begin].line, "patterns nested too deep (one plays itself?)");
    for (size_t i = begin; i < end; ++i) {
      const Token& t = tokens[i];
      const std::string& s = t.text;
      int n = 0;
      if (s == "|") {
        // Example in 4/4 at 480: a bar is 1920 ticks. After c4:4 d4:4 the position is 960 into the
        // bar, so "|" fails with "8 sixteenths into the bar".
        const int64_t into = (pos_ - start_) % barTicks_;
        if (into != 0)
          Fail(t.line, "bar check: " + Sixteenths(into) + " into the bar, a bar holds " + Sixteenths(barTicks_));
      } else if (s == "(") {
        size_t close = i + 1;
        // Finds the matching close by counting nested '('. Any token that starts with ')' counts
        // as a close, so ")*3" both closes the group and carries its repeat count.
        for (int level = 1; close < end; ++close) {
          if (tokens[close].text == "(") ++level;
          else if (tokens[close].text[0] == ')' && --level == 0) break;
        }
        if (close >= end) Fail(t.line, "'(' is never closed");
        int times = 1;
        const std::string& c = tokens[close].text;
        if (c != ")" && (c.size() < 3 || c[1] != '*' || !ParseInt(c.substr(2), &times) || times < 1))
          Fail(tokens[close].line, "'" + c + "' is not ) or )*N");
        // The group runs times times over the same Voice, so a duration or octave set inside it
        // stays in force after it.
        for (int k = 0; k < times; ++k) Eval(tokens, i + 1, close, v, depth + 1);
        i = close;
      } else if (s[0] == ')') {
        Fail(t.line, "')' without '('");
      } else if (s[0] == '@') {
        Call(t, v, depth);
      } else if (s[0] == 'v' && ParseInt(s.substr(1), &n)) {
        if (n < 1 || n > 127) Fail(t.line, "velocity wants 1..127");
        v->vel = n;
      } else if (s[0] == 'o' && s.size() == 2 && ParseInt(s.substr(1), &n)) {
        v->octave = n;
      } else if (s.rfind("win=", 0) == 0) {
        v->win = ParseNoteArg(s.substr(4), t.line);
      } else if (s.rfind("cc", 0) == 0 && s.find('=') != std::string::npos) {
        int number = 0, value = 0;
        const size_t eq = s.find('=');
        if (!ParseInt(s.substr(2, eq - 2), &number) || !ParseInt(s.substr(eq + 1), &value) || number < 0 ||
            number > 119 || value < 0 || value > 127)
          Fail(t.line, "'" + s + "' is not ccN=V with N 0..119 and V 0..127");
        // The controller is stamped at the current position, before any note that comes after it.
        out_->controllers.push_back({pos_, number, value});
      } else {
        Event(t, v);
      }
    }
  }

  void Call(const Token& t, Voice* v, int depth) {
    // "@name+5*4": the repeat is cut off first, then the transposition. The shift adds to the
    // caller's transposition.
    std::string s = t.text.substr(1);
    int times = 1, shift = 0;
    const size_t star = s.find('*');
    if (star != std::string::npos) {
      if (!ParseInt(s.substr(star + 1), &times) || times < 1) Fail(t.line, "'" + t.text + "': bad repeat");
      s = s.substr(0, star);
    }
    const size_t sign = s.find_first_of("+-");
    if (sign != std::string::npos) {
      if (!ParseInt(s.substr(sign), &shift)) Fail(t.line, "'" + t.text + "': bad transposition");
      s = s.substr(0, sign);
    }
    const auto it = score_.patterns.find(s);
    if (it == score_.patterns.end()) Fail(t.line, "no pattern '" + s + "'");
    const Pattern& p = it->second;
    Voice inner = *v;  // what the pattern sets stays inside it
    inner.transpose += shift;
    for (int k = 0; k < times; ++k) {
      if (!p.grid) {
        Eval(p.tokens, 0, p.tokens.size(), &inner, depth + 1);
        continue;
      }
      if (!channel_.drums()) Fail(t.line, "grid '" + s + "' played on pitched channel '" + channel_.name + "'");
      // Grid hits are placed relative to the current position and last one sixteenth each. The
      // grid then moves the position on by its own length, whatever its hits.
      for (const GridHit& h : p.hits)
        AddNote(pos_ + h.step * sixteenth_, sixteenth_, h.key, Velocity(inner.vel, h.accent), false, false, t.line);
      pos_ += p.steps * sixteenth_;
    }
  }

  static int Velocity(int base, int accent) {
    // Each '!' adds 20 and each '?' takes 30, clamped to 1..127. Example: base 90 with "!!" gives
    // 130, clamped to 127.
    return std::clamp(base + (accent > 0 ? 20 * accent : 30 * accent), 1, 127);
  }

  void AddNote(int64_t start, int64_t dur, int pitch, int vel, bool tie, bool staccato, int line) {
    // Checked after transposition, so a note that a +N shift pushes past 127 is caught here.
    if (pitch < 0 || pitch > 127) Fail(line, "note " + std::to_string(pitch) + " is out of the MIDI range");
    out_->notes.push_back({start, dur, pitch, vel, tie, staccato, line});
  }

  int64_t Duration(const std::string& d, int line) const {
    int n = 0;
    std::string body = d;
    bool dotted = false, triplet = false;
    if (!body.empty() && body.back() == '.') {
      dotted = true;
      body.pop_back();
    }
    int64_t ticks = 0;
    // A bare number counts sixteenths, and a signed number is refused. Dotting multiplies by 3/2
    // before a triplet takes 2/3. At 480, ":8." gives 1440 ticks and ":q3" gives 320.
    if (ParseInt(body, &n) && body[0] != '-' && body[0] != '+') {
      ticks = int64_t{n} * sixteenth_;
    } else {
      // A triplet is only a single letter followed by 3, as in "q3"; a number followed by 3 is
      // read as its own count.
      if (body.size() == 2 && body[1] == '3') {
        triplet = true;
        body.pop_back();
      }
      const std::string letters = "shqew";  // sixteenth, half, quarter, eighth, whole
      const int units[] = {1, 8, 4, 2, 16};
      const size_t k = body.size() == 1 ? letters.find(body[0]) : std::string::npos;
      if (k == std::string::npos) Fail(line, "duration ':" + d + "' is not a count of sixteenths or w h q e s");
      ticks = int64_t{units[k]} * sixteenth_;
    }
    if (dotted) ticks = ticks * 3 / 2;
    if (triplet) ticks = ticks * 2 / 3;
    // ":0" gives no ticks and is refused, since a zero duration would leave notes and rests with
    // no length.
    if (ticks <= 0) Fail(line, "duration ':" + d + "' is empty");
    return ticks;
  }

  void Event(const Token& t, Voice* v) {
    std::string s = t.text;
    bool tie = false, staccato = false;
    int accent = 0;
    // Suffixes are stripped from the end in any order, so they must follow the duration, as in
    // "e5:4~". The duration then becomes sticky, and "%name" picks a figure.
    while (!s.empty() && std::string("~'!?").find(s.back()) != std::string::npos) {
      const char c = s.back();
      s.pop_back();
      if (c == '~') tie = true;
      else if (c == '\'') staccato = true;
      else accent += c == '!' ? 1 : -1;
    }
    const size_t colon = s.find(':');
    if (colon != std::string::npos) {
      v->dur = Duration(s.substr(colon + 1), t.line);
      s = s.substr(0, colon);
    }
    std::string figure;
    const size_t pct = s.find('%');
    if (pct != std::string::npos) {
      figure = s.substr(pct + 1);
      s = s.substr(0, pct);
    }
    if (s.empty()) Fail(t.line, "'" + t.text + "' has no note");
    // Computed once, so every note struck together gets the same accent.
    const int vel = Velocity(v->vel, accent);
    if (s == "r") {
      if (tie || accent || !figure.empty()) Fail(t.line, "a rest takes no tie, accent or figure");
      // A rest only moves the position, using the sticky duration.
      pos_ += v->dur;
      return;
    }
    ChordSymbol chord;
    if (ParseChord(s, &chord)) {
      if (channel_.drums()) Fail(t.line, "chord '" + s + "' on the drum channel");
      // Example: C%up with notes 60, 64 and 67 (count 3). Step 3 gives octaves 1 and so 72; step
      // -1 gives octaves -1 and so notes[2] - 12 = 55, the top note an octave down.
      const std::vector<int> notes = VoiceChord(chord, v->transpose, v->win);
      if (figure.empty()) {
        for (int p : notes) AddNote(pos_, v->dur, p, vel, tie, staccato, t.line);
        pos_ += v->dur;
        return;
      }
      const auto it = score_.figures.find(figure);
      if (it == score_.figures.end()) Fail(t.line, "no figure '" + figure + "'");
      const int count = static_cast<int>(notes.size());
      bool first = true;
      for (int step : it->second) {
        if (step != FIGURE_REST) {
          const int octaves = step >= 0 ? step / count : -((-step + count - 1) / count);
          const int p = notes[step - octaves * count] + 12 * octaves;
          // Only the first step carries the token's accent, and it is lost if that step is a rest.
          // Figure notes never tie.
          AddNote(pos_, v->dur, p, first ? vel : v->vel, false, staccato, t.line);
        }
        first = false;
        // Every step, rest or note, takes one duration. So Am%up:1 with four steps lasts four
        // sixteenths.
        pos_ += v->dur;
      }
      return;
    }
    if (!figure.empty()) Fail(t.line, "'" + t.text + "': a figure needs a chord symbol");
    std::vector<int> pitches;
    size_t from = 0;
    // Splits on '+' so that drums or notes sound together. Each note part may change the sticky
    // octave for the parts after it. Transposition applies to notes and never to drum keys.
    while (from <= s.size()) {
      const size_t plus = s.find('+', from);
      const std::string part = s.substr(from, plus == std::string::npos ? std::string::npos : plus - from);
      const int key = DrumKey(part);
      int pitch = 0;
      if (key >= 0) {
        if (!channel_.drums()) Fail(t.line, "drum '" + part + "' on pitched channel '" + channel_.name + "'");
        pitches.push_back(key);
      } else if (ParseNote(part, &v->octave, &pitch)) {
        if (channel_.drums()) Fail(t.line, "note '" + part + "' on the drum channel: use drum names");
        pitches.push_back(pitch + v->transpose);
      } else {
        Fail(t.line, "unknown token '" + t.text + "'");
      }
      if (plus == std::string::npos) break;
      from = plus + 1;
    }
    // All the parts start at one position, and then the position moves on once.
    for (int p : pitches) AddNote(pos_, v->dur, p, vel, tie, staccato, t.line);
    pos_ += v->dur;
  }

  // Used only in bar-check messages. Whole sixteenths are shown as sixteenths, and anything else
  // in raw ticks.
  std::string Sixteenths(int64_t ticks) const {
    if (ticks % sixteenth_ == 0) return std::to_string(ticks / sixteenth_) + " sixteenths";
    return std::to_string(ticks) + " ticks";
  }

  // References into the Score; Perform creates each Evaluator on its stack for one channel of one
  // section, so the Score outlives it.
  const Score& score_;
  const Channel& channel_;
  ChannelOut* out_;
  int64_t pos_, start_, barTicks_;
  int sixteenth_;
};

// ---- the song ----

struct Bar {
  int64_t start, length;
  // Counts every repetition of a section. ClashWarnings uses it to index sectionNames, which runs
  // parallel to the markers.
  int section;  // index into the tune's section list
  int number;   // within the section, from 1
  Meter meter;
};

struct Song {
  std::vector<ChannelOut> channels;
  // Tick and beats-per-minute pairs. At a section start there may be two at one tick, and
  // CompileScore keeps the later one.
  std::vector<std::pair<int64_t, double>> tempos;
  std::vector<std::pair<int64_t, Meter>> meters;
  std::vector<std::pair<int64_t, std::string>> markers;
  std::vector<Bar> bars;
  int64_t end = 0;
};

// For each song item and each repetition, every channel with content starts at the same pos. The
// section's length is bars × barTicks, or else its longest channel. It must be whole bars, and
// each channel must fill it exactly. Tempo, meter, a marker and the bars are then recorded, and
// pos moves on. A meter set by a section stays in force for the sections after it.
Song Perform(const Score& score) {
  Song song;
  song.channels.resize(score.channels.size());
  const int64_t quarter = score.division;
  double tempo = score.tempo;
  Meter meter = score.meter;
  int64_t pos = 0;
  int sectionIndex = 0;
  for (const SongItem& item : score.song) {
    const Section& s = score.sections[item.section];
    if (s.hasMeter) meter = s.meter;
    // Example: 15/16 at 480 gives 15 × 480 × 4 / 16 = 1800 ticks, which is 15 sixteenths.
    const int64_t barTicks = int64_t{meter.num} * quarter * 4 / meter.den;
    for (int rep = 0; rep < item.times; ++rep, ++sectionIndex) {
      std::vector<int64_t> lengths(score.channels.size(), 0);
      for (const auto& [c, tokens] : s.content) {
        Evaluator e(score, score.channels[c], &song.channels[c], pos, barTicks);
        try {
          // Drum channels ignore the song's transposition, so "B+2" does not move drum keys.
          e.Run(tokens, score.channels[c].drums() ? 0 : item.transpose);
        } catch (ScoreError& err) {
          err.message += " (section " + s.name + ", channel " + score.channels[c].name + ")";
          throw;
        }
        lengths[c] = e.pos() - pos;
      }
      // Channels with no content leave 0 in lengths, so they never set the length. A section with
      // no content at all comes out 0 and is refused.
      int64_t length = s.bars > 0 ? s.bars * barTicks : *std::max_element(lengths.begin(), lengths.end());
      if (length == 0) Fail(s.line, "section " + s.name + " is empty");
      if (length % barTicks != 0)
        Fail(s.line, "section " + s.name + " lasts " + std::to_string(length * 4 / quarter) +
                         " sixteenths, not whole bars of " + std::to_string(meter.num) + "/" +
                         std::to_string(meter.den));
      for (const auto& [c, tokens] : s.content)
        if (lengths[c] != length)
          Fail(s.firstLine.at(c), "channel " + score.channels[c].name + " fills " +
                                      std::to_string(lengths[c] * 4 / quarter) + " sixteenths of section " +
                                      s.name + ", which holds " + std::to_string(length * 4 / quarter));
      // Tempo and meter are restated at every section start, so a player that starts there
      // (play from a position) has them without looking back.
      if (s.tempoFrom > 0) tempo = s.tempoFrom;
      song.tempos.push_back({pos, tempo});
      // A ramp puts one tempo on each quarter note and runs linearly, reaching tempoTo on the last
      // beat. Example: 8 beats of 140>100 step down by 40/7 each beat. Beats are counted in
      // quarters whatever the meter.
      if (s.tempoFrom > 0 && s.tempoTo != s.tempoFrom) {
        const int64_t beats = length / quarter;
        for (int64_t b = 1; b < beats; ++b)
          song.tempos.push_back({pos + b * quarter, s.tempoFrom + (s.tempoTo - s.tempoFrom) * b / (beats - 1)});
        // After a ramp the tempo stays at its end value for the sections that follow.
        tempo = s.tempoTo;
      }
      song.meters.push_back({pos, meter});
      song.markers.push_back({pos, s.name});
      // Bars are numbered from 1 in each repetition, and each records the meter it was played in.
      for (int64_t b = 0; b * barTicks < length; ++b)
        song.bars.push_back({pos + b * barTicks, barTicks, sectionIndex, static_cast<int>(b) + 1, meter});
      pos += length;
    }
  }
  song.end = pos;

  // Ties join a note to the next one of the same pitch that starts where it ends.
  for (ChannelOut& ch : song.channels) {
    std::vector<Note>& notes = ch.notes;
    std::stable_sort(notes.begin(), notes.end(), [](const Note& a, const Note& b) {
      return a.start != b.start ? a.start < b.start : a.pitch < b.pitch;
    });
    std::vector<bool> gone(notes.size(), false);
    for (size_t i = 0; i < notes.size(); ++i) {
      if (gone[i]) continue;
      while (notes[i].tie) {
        const int64_t end = notes[i].start + notes[i].dur;
        size_t j = i + 1;
        while (j < notes.size() && notes[j].start <= end &&
               (gone[j] || notes[j].start != end || notes[j].pitch != notes[i].pitch))
          ++j;
        if (j >= notes.size() || notes[j].start != end)
          Fail(notes[i].line, "tie from " + NoteName(notes[i].pitch) + " leads to no " + NoteName(notes[i].pitch));
        notes[i].dur += notes[j].dur;
        notes[i].tie = notes[j].tie;
        gone[j] = true;
      }
    }
    std::vector<Note> kept;
    for (size_t i = 0; i < notes.size(); ++i)
      if (!gone[i]) kept.push_back(notes[i]);
    // Notes marked gone are dropped here, and the order stays sorted by start, which ClashWarnings
    // relies on.
    notes = kept;
  }
  return song;
}

// Minor seconds (and their octave relatives) that sound like wrong notes: the lead against the
// harmony or bass on the first and middle beat of a bar, and two harmony channels against each
// other wherever one of them strikes (a chord pattern transposed into the wrong quality).
std::vector<std::string> ClashWarnings(const std::string& file, const Score& score, const Song& song,
                                       const std::vector<std::string>& sectionNames) {
  // A list of (lower, higher) note pointers, so the same two notes meeting again on the middle
  // beat, or from either side, warn only once.
  std::vector<std::string> warnings;
  std::vector<std::pair<const Note*, const Note*>> reported;  // one warning a pair of notes
  // Relies on the notes being sorted by start. A staccato note counts for half its length, as
  // WriteSmf plays it. A note sounds at t when start <= t < start + len.
  auto sounding = [](const std::vector<Note>& notes, int64_t t) {
    std::vector<const Note*> out;
    for (const Note& n : notes) {
      if (n.start > t) break;  // sorted by start
      const int64_t len = n.staccato ? std::max<int64_t>(1, n.dur / 2) : n.dur;
      if (t < n.start + len) out.push_back(&n);
    }
    return out;
  };
  auto where = [&](int64_t t) {
    // The bar holding t is found as the last bar whose start is not after t, since bars are in
    // time order. The offset is given in sixteenths, for example "section A bar 2 +4".
    const auto bar = std::upper_bound(song.bars.begin(), song.bars.end(), t,
                                      [](int64_t v, const Bar& b) { return v < b.start; }) - 1;
    const int64_t into = (t - bar->start) / (score.division / 4);
    return "section " + sectionNames[bar->section] + " bar " + std::to_string(bar->number) +
           (into ? " +" + std::to_string(into) : "");
  };
  auto check = [&](const Note* a, const Note* b, size_t other, int64_t t, const char* what) {
    // Only a minor second or a major seventh, in any octave, counts as a clash.
    const int d = Mod12(a->pitch - b->pitch);
    if (d != 1 && d != 11) return;
    const std::pair<const Note*, const Note*> pair{std::min(a, b), std::max(a, b)};
    if (std::find(reported.begin(), reported.end(), pair) != reported.end()) return;
    reported.push_back(pair);
    warnings.push_back(file + ":" + std::to_string(a->line) + ": " + what + " clash in " + where(t) + ": " +
                       NoteName(a->pitch) + " against " + NoteName(b->pitch) + " in " + score.channels[other].name);
  };
  const size_t count = score.channels.size();
  auto role = [&](size_t c) { return score.channels[c].role; };
  for (const Bar& bar : song.bars) {
    std::vector<int64_t> strong{bar.start};
    // The middle of the bar counts as a strong beat only when the bar is whole half notes and at
    // least four quarters long. 4/4 at 480 (1920 ticks) gets 960 as well; 3/4 and 6/8 (1440 ticks)
    // get only the downbeat.
    if (bar.length % (2 * score.division) == 0 && bar.length >= 4 * score.division)
      strong.push_back(bar.start + bar.length / 2);
    for (int64_t t : strong)
      for (size_t l = 0; l < count; ++l)
        if (role(l) == ROLE_LEAD)
          for (const Note* lead : sounding(song.channels[l].notes, t))
            for (size_t h = 0; h < count; ++h)
              if (role(h) == ROLE_HARM || role(h) == ROLE_BASS)
                for (const Note* other : sounding(song.channels[h].notes, t)) check(lead, other, h, t, "lead");
  }
  // Harmony against harmony is checked at every onset of each harmony note, not just on strong
  // beats.
  for (size_t a = 0; a < count; ++a) {
    if (role(a) != ROLE_HARM) continue;
    for (const Note& n : song.channels[a].notes)
      for (size_t b = 0; b < count; ++b)
        if (b != a && role(b) == ROLE_HARM)
          for (const Note* other : sounding(song.channels[b].notes, n.start)) check(&n, other, b, n.start, "harmony");
  }
  return warnings;
}

// ---- Standard MIDI File bytes ----

struct MidiEvent {
  int64_t tick;
  // At one tick the events are sorted into the order listed here.
  int order;  // at one tick: note-offs, metas, controllers, note-ons, the closing all-notes-off
  std::vector<uint8_t> bytes;
};

// Note-offs come first, so a pitch struck again at the same tick is released before it sounds
// again. Controllers come before note-ons, so program and volume reach the first note.
// End-of-track is given ORDER_CLOSE + 1 to follow everything.
enum { ORDER_OFF, ORDER_META, ORDER_CONTROL, ORDER_ON, ORDER_CLOSE };

// Standard MIDI variable-length numbers carry 7 bits per byte, with the high bit set on every byte
// but the last. The bytes are built from the low end and emitted in reverse. Example: 480 gives
// 0x83 0x60.
void PutVarLen(std::vector<uint8_t>* out, uint64_t v) {
  uint8_t buf[10];
  int n = 0;
  buf[n++] = v & 0x7f;
  while (v >>= 7) buf[n++] = static_cast<uint8_t>(0x80 | (v & 0x7f));
  while (n) out->push_back(buf[--n]);
}

// Writes the lowest bytes of v, most significant first, as the chunk headers need.
void PutBig(std::vector<uint8_t>* out, uint32_t v, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out->push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// FF, type, a variable length, then the data.
MidiEvent Meta(int64_t tick, int type, const std::vector<uint8_t>& data) {
  MidiEvent e{tick, ORDER_META, {0xff, static_cast<uint8_t>(type)}};
  PutVarLen(&e.bytes, data.size());
  e.bytes.insert(e.bytes.end(), data.begin(), data.end());
  return e;
}

MidiEvent TextMeta(int64_t tick, int type, const std::string& text) {
  return Meta(tick, type, std::vector<uint8_t>(text.begin(), text.end()));
}

// Three-byte channel messages. Program change has only one data byte, so WriteSmf builds it by
// hand.
MidiEvent Short(int64_t tick, int order, int status, int a, int b) {
  return {tick, order, {static_cast<uint8_t>(status), static_cast<uint8_t>(a), static_cast<uint8_t>(b)}};
}

// Adds end-of-track at end and sorts by tick, then order. The sort is stable, so events equal on
// both keep the order they were added in. Deltas are taken between consecutive events and are
// never negative once sorted.
std::vector<uint8_t> TrackChunk(std::vector<MidiEvent> events, int64_t end) {
  events.push_back(Meta(end, 0x2f, {}));
  events.back().order = ORDER_CLOSE + 1;
  std::stable_sort(events.begin(), events.end(), [](const MidiEvent& a, const MidiEvent& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });
  std::vector<uint8_t> body;
  int64_t last = 0;
  for (const MidiEvent& e : events) {
    PutVarLen(&body, static_cast<uint64_t>(e.tick - last));
    last = e.tick;
    body.insert(body.end(), e.bytes.begin(), e.bytes.end());
  }
  std::vector<uint8_t> chunk{'M', 'T', 'r', 'k'};
  PutBig(&chunk, static_cast<uint32_t>(body.size()), 4);
  chunk.insert(chunk.end(), body.begin(), body.end());
  return chunk;
}

// Track 0 is the conductor: title, time signatures, tempos, section markers, and all-notes-off for
// the MIDI channels no score channel uses. Then one track per score channel, in declaration order,
// so the file holds the channel count plus one tracks.
std::vector<uint8_t> WriteSmf(const Score& score, const Song& song) {
  std::vector<std::vector<uint8_t>> tracks;
  const int sixteenth = score.division / 4;

  std::vector<MidiEvent> conductor;
  conductor.push_back(TextMeta(0, 0x03, score.title));
  for (const auto& [tick, meter] : song.meters) {
    // The denominator is written as a power of two, so 4 gives 2 and 16 gives 4. 24 and 8 are the
    // standard clocks per click and 32nds per quarter.
    int power = 0;
    while ((1 << power) < meter.den) ++power;
    conductor.push_back(Meta(tick, 0x58, {static_cast<uint8_t>(meter.num), static_cast<uint8_t>(power), 24, 8}));
  }
  for (const auto& [tick, bpm] : song.tempos) {
    // Microseconds per quarter note, written in three bytes. Example: 120 bpm gives 500000.
    const uint32_t us = static_cast<uint32_t>(std::lround(60000000.0 / bpm));
    conductor.push_back(Meta(tick, 0x51, {static_cast<uint8_t>(us >> 16), static_cast<uint8_t>(us >> 8),
                                          static_cast<uint8_t>(us)}));
  }
  for (const auto& [tick, name] : song.markers) conductor.push_back(TextMeta(tick, 0x06, name));
  // All notes off at the very end, on every channel; the ones with a track close there.
  std::vector<bool> used(16, false);
  // Marks the MIDI channels that have a track, so the conductor sends all-notes-off only to the
  // others and each channel gets exactly one.
  for (const Channel& c : score.channels) used[c.ch] = true;
  for (int ch = 0; ch < 16; ++ch)
    if (!used[ch]) conductor.push_back(Short(song.end, ORDER_CLOSE, 0xb0 | ch, 123, 0));
  tracks.push_back(TrackChunk(conductor, song.end));

  // Follows the velocity curve named in the level statement. Example: level -2 gives 10^(-0.05) ≈
  // 0.891, so velocity 90 becomes 80.
  const double velocityScale = std::pow(10.0, score.level / 40.0);
  for (size_t i = 0; i < score.channels.size(); ++i) {
    const Channel& c = score.channels[i];
    const ChannelOut& out = song.channels[i];
    std::vector<MidiEvent> ev;
    ev.push_back(TextMeta(0, 0x03, c.name));
    if (c.prog >= 0) ev.push_back({0, ORDER_CONTROL, {static_cast<uint8_t>(0xc0 | c.ch), static_cast<uint8_t>(c.prog)}});
    ev.push_back(Short(0, ORDER_CONTROL, 0xb0 | c.ch, 7, c.vol));
    ev.push_back(Short(0, ORDER_CONTROL, 0xb0 | c.ch, 10, c.pan));
    if (c.rev >= 0) ev.push_back(Short(0, ORDER_CONTROL, 0xb0 | c.ch, 91, c.rev));
    if (c.cho >= 0) ev.push_back(Short(0, ORDER_CONTROL, 0xb0 | c.ch, 93, c.cho));
    for (const Controller& k : out.controllers)
      ev.push_back(Short(k.tick, ORDER_CONTROL, 0xb0 | c.ch, k.number, k.value));
    for (const Note& n : out.notes) {
      int64_t len = n.dur;
      // Drums are cut to one sixteenth and staccato notes to half their length, but never under
      // one tick.
      if (c.drums()) len = std::min<int64_t>(len, sixteenth);  // drums are one-shots
      else if (n.staccato) len = std::max<int64_t>(1, len / 2);
      const int vel = std::clamp(static_cast<int>(std::lround(n.vel * velocityScale)), 1, 127);
      ev.push_back(Short(n.start, ORDER_ON, 0x90 | c.ch, n.pitch, vel));
      ev.push_back(Short(n.start + len, ORDER_OFF, 0x80 | c.ch, n.pitch, 0));
    }
    ev.push_back(Short(song.end, ORDER_CLOSE, 0xb0 | c.ch, 123, 0));
    tracks.push_back(TrackChunk(ev, song.end));
  }

  // The header: a length of 6, format 1, the track count, and ticks per quarter.
  std::vector<uint8_t> file{'M', 'T', 'h', 'd'};
  PutBig(&file, 6, 4);
  PutBig(&file, 1, 2);
  PutBig(&file, static_cast<uint32_t>(tracks.size()), 2);
  PutBig(&file, static_cast<uint32_t>(score.division), 2);
  for (const auto& t : tracks) file.insert(file.end(), t.begin(), t.end());
  return file;
}

double Seconds(const CompiledTune& tune, int64_t from, int64_t to) {
  double s = 0;
  for (size_t i = 0; i < tune.tempoMap.size(); ++i) {
    const int64_t a = std::max(from, tune.tempoMap[i].first);
    const int64_t b = std::min(to, i + 1 < tune.tempoMap.size() ? tune.tempoMap[i + 1].first : to);
    if (b > a) s += static_cast<double>(b - a) / tune.division * 60.0 / tune.tempoMap[i].second;
  }
  return s;
}

}  // namespace

// Reads, performs and writes, then fills in the tempo map, the length and the section starts used
// for checks. Any ScoreError becomes *error, and out is left as it was before the failure.
bool CompileScore(const std::string& fileName, const std::string& text, CompiledTune* out, std::string* error) {
  try {
    const Score score = Reader(text).Read();
    const Song song = Perform(score);
    *out = CompiledTune();
    out->midi = WriteSmf(score, song);
    out->division = score.division;
    out->endTick = song.end;
    // Entries at one tick collapse into one, and the later bpm wins. That keeps Seconds from
    // counting a zero-length segment twice at a section start.
    for (const auto& t : song.tempos)
      if (out->tempoMap.empty() || out->tempoMap.back().first != t.first) out->tempoMap.push_back(t);
      else out->tempoMap.back().second = t.second;
    out->seconds = Seconds(*out, 0, song.end);
    for (const auto& [tick, name] : song.markers) {
      // Section starts are in sixteenths, the unit the music table uses for starts.
      out->sectionStarts.push_back(static_cast<int>(tick / (score.division / 4)));
      out->sectionNames.push_back(name);
    }
    out->warnings = ClashWarnings(fileName, score, song, out->sectionNames);
    return true;
  } catch (const ScoreError& e) {
    *error = fileName + ":" + std::to_string(e.line) + ": " + e.message;
    return false;
  }
}

double SecondsFrom(const CompiledTune& tune, int sixteenth) {
  // Converts the starting sixteenth to ticks and measures from there to the end.
  return Seconds(tune, int64_t{sixteenth} * tune.division / 4, tune.endTick);
}

namespace {

// The tunes the game plays, where it starts them and how long each must run from there:
// a looping tune at least a minute before it comes round again.
struct TuneNeeds {
  std::string name;
  // The sixteenth the game starts the tune at, and the least number of seconds it must run from
  // there.
  std::vector<std::pair<int, double>> starts;  // (sixteenth, least seconds from there to the end)
};

const std::vector<TuneNeeds>& Needs() {
  // Every start the game uses: a looping tune at least a minute before it comes round again, the
  // once-played ending half a minute; the new mission's theme runs past a minute and a half whole.
  static const std::vector<TuneNeeds> needs = [] {
    std::vector<TuneNeeds> out;
    auto add = [&out](const std::string& name, int start, double seconds) {
      for (TuneNeeds& n : out)
        if (n.name == name) {
          n.starts.push_back({start, seconds});
          return;
        }
      out.push_back({name, {{start, seconds}}});
    };
    for (const TuneEntry& t : MUSIC_TABLE)
      add(std::string(t.file).substr(0, 3), t.start < 0 ? 0 : t.start, t.loops ? 60 : 30);
    add("b01", 0, 100);
    return out;
  }();
  return needs;
}

struct CompiledSet {
  bool ok = false;
  std::vector<std::pair<std::string, CompiledTune>> tunes;  // (bNN, tune)
};

// Compiles every .score in name order, so output and messages do not depend on directory order. It
// then checks each tune the game needs: that it exists, that every start falls on a section start,
// and that it lasts long enough from there. ok turns false on any fault, and the summary is
// printed only when all pass.
CompiledSet CompileAll(const std::string& scoreDir) {
  CompiledSet set;
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(scoreDir, ec))
    if (entry.path().extension() == ".score") files.push_back(entry.path());
  if (ec) {
    std::fprintf(stderr, "assetgen: cannot read the scores in %s: %s\n", scoreDir.c_str(), ec.message().c_str());
    return set;
  }
  std::sort(files.begin(), files.end());
  bool ok = true;
  // A tune that failed to compile is not also reported as missing.
  std::vector<std::string> failed;  // reported already; not "missing" as well
  int warnings = 0;
  double minutes = 0;
  for (const fs::path& path : files) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    CompiledTune tune;
    std::string error;
    if (!CompileScore(path.string(), text.str(), &tune, &error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      // The stem, such as "b01" from b01.score, is the name matched against the needs and the name
      // of the .mid written later.
      failed.push_back(path.stem().string());
      ok = false;
      continue;
    }
    for (const std::string& w : tune.warnings) std::fprintf(stderr, "warning: %s\n", w.c_str());
    warnings += static_cast<int>(tune.warnings.size());
    minutes += tune.seconds / 60;
    set.tunes.push_back({path.stem().string(), std::move(tune)});
  }
  for (const TuneNeeds& need : Needs()) {
    const auto it = std::find_if(set.tunes.begin(), set.tunes.end(),
                                 [&](const auto& t) { return t.first == need.name; });
    if (it == set.tunes.end()) {
      if (std::find(failed.begin(), failed.end(), need.name) == failed.end())
        std::fprintf(stderr, "%s/%s.score: missing\n", scoreDir.c_str(), need.name.c_str());
      ok = false;
      continue;
    }
    const CompiledTune& tune = it->second;
    for (const auto& [at, least] : need.starts) {
      const bool onSection =
          std::find(tune.sectionStarts.begin(), tune.sectionStarts.end(), at) != tune.sectionStarts.end();
      if (!onSection) {
        std::fprintf(stderr, "%s/%s.score: the game starts it at sixteenth %d, where no section begins\n",
                     scoreDir.c_str(), need.name.c_str(), at);
        ok = false;
      }
      const double seconds = SecondsFrom(tune, at);
      if (seconds < least) {
        std::fprintf(stderr, "%s/%s.score: from sixteenth %d it lasts %.1f s, it should last %.0f s\n",
                     scoreDir.c_str(), need.name.c_str(), at, seconds, least);
        ok = false;
      }
    }
  }
  if (ok)
    std::printf("assetgen: %zu tunes, %.1f minutes of music, %d warning(s)\n", set.tunes.size(), minutes,
                warnings);
  set.ok = ok;
  return set;
}

}  // namespace

bool WriteMusic(const std::string& scoreDir, const std::string& dataDir) {
  // The data folder and the zoo get the same tunes: compile once, report once.
  static std::map<std::string, CompiledSet> compiled;
  auto found = compiled.find(scoreDir);
  if (found == compiled.end()) found = compiled.emplace(scoreDir, CompileAll(scoreDir)).first;
  const CompiledSet& set = found->second;
  if (!set.ok) return false;
  std::error_code ec;
  // A failure here is not reported itself; it shows up as the write error below.
  fs::create_directories(dataDir, ec);
  for (const auto& [name, tune] : set.tunes) {
    const fs::path path = fs::path(dataDir) / (name + ".mid");
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(tune.midi.data()), static_cast<std::streamsize>(tune.midi.size()));
    if (!f) {
      std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
      return false;
    }
  }
  return true;
}

// ---- self-test ----

namespace {

struct ReadEvent {
  int64_t tick;
  int status, a, b;
};

// Reads back the channel events of each track; false if the file is not a format-1 SMF.
bool ReadSmf(const std::vector<uint8_t>& f, int* division, std::vector<std::vector<ReadEvent>>* tracks) {
  // Big-endian read of n bytes starting at `at`.
  auto big = [&](size_t at, int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = v << 8 | f[at + i];
    return v;
  };
  // Accepts only files that start with "MThd" and are format 1. Division and track count come from
  // the fixed header fields.
  if (f.size() < 14 || std::string(f.begin(), f.begin() + 4) != "MThd" || big(8, 2) != 1) return false;
  const int count = static_cast<int>(big(10, 2));
  *division = static_cast<int>(big(12, 2));
  size_t at = 14;
  tracks->clear();
  for (int t = 0; t < count; ++t) {
    if (at + 8 > f.size() || std::string(f.begin() + at, f.begin() + at + 4) != "MTrk") return false;
    const size_t end = at + 8 + big(at + 4, 4);
    at += 8;
    std::vector<ReadEvent> events;
    int64_t tick = 0;
    bool closed = false;
    while (at < end) {
      uint64_t delta = 0;
      // Variable-length delta: 7 bits per byte until a byte with its high bit clear.
      do delta = delta << 7 | (f[at] & 0x7f);
      while (f[at++] & 0x80);
      tick += static_cast<int64_t>(delta);
      const int status = f[at++];
      if (status == 0xff) {
        const int type = f[at++];
        const int len = f[at++];  // our metas are short
        at += len;
        if (type == 0x2f) closed = true;
      } else if ((status & 0xf0) == 0xc0) {
        events.push_back({tick, status, f[at++], 0});
      } else {
        events.push_back({tick, status, f[at], f[at + 1]});
        at += 2;
      }
    }
    // A track must end with end-of-track, exactly at its chunk length, and the file must have
    // nothing after the last track.
    if (!closed || at != end) return false;
    tracks->push_back(events);
  }
  return at == f.size();
}

struct Expect {
  int* failures;
  // Prints each failed check and counts it, so the self-test reports every failure in one run.
  void operator()(bool ok, const std::string& what) const {
    if (!ok) {
      std::fprintf(stderr, "music self-test: %s\n", what.c_str());
      ++*failures;
    }
  }
};

// Note-ons of one track as (tick, pitch, length in ticks).
std::vector<std::array<int64_t, 3>> NotesOf(const std::vector<ReadEvent>& events) {
  // Pairs each note-on with the first later note-off of the same pitch in the track, giving (tick,
  // pitch, length). A note-on with velocity 0 is skipped.
  std::vector<std::array<int64_t, 3>> notes;
  for (size_t i = 0; i < events.size(); ++i) {
    const ReadEvent& on = events[i];
    if ((on.status & 0xf0) != 0x90 || on.b == 0) continue;
    for (size_t j = i + 1; j < events.size(); ++j)
      if ((events[j].status & 0xf0) == 0x80 && events[j].a == on.a) {
        notes.push_back({on.tick, on.a, events[j].tick - on.tick});
        break;
      }
  }
  return notes;
}

// At 120 bpm and 480 ticks a sixteenth is 120 ticks and 0.125 s. The 15/16 pickup is followed by
// two bars of 4/4, 47 sixteenths in all. The lick fills a bar (2 + 2 + 4 + 8 sixteenths), so both
// bar checks after it pass.
const char* GOOD_SCORE = R"(
title "self test"
tempo 120
channel lead ch=1 prog=81 role=lead
channel pad ch=2 prog=90 win=c4 role=harm
channel drums ch=10
figure up 0 1 2 3
pattern lick
  c5:2 d5 e5:4~ e5:8 |
end
grid beat
  kick  x... x... x... x...
  snare .... X... .... X...
end
section pick time 15/16
  lead r:11 g4:4
end
section A time 4/4
  lead @lick | @lick+2 |
  pad  Am:16 | C%up:4 |
  drums @beat*2
end
song pick A
)";

}  // namespace

// Returns the number of failed checks, with 0 meaning all passed.
int RunMusicSelfTest() {
  int failures = 0;
  const Expect expect{&failures};

  CompiledTune tune, again;
  std::string error;
  expect(CompileScore("good.score", GOOD_SCORE, &tune, &error), "the good score fails: " + error);
  // Compiling the same text twice must give identical bytes, so rebuilding writes nothing new.
  expect(CompileScore("good.score", GOOD_SCORE, &again, &error) && again.midi == tune.midi,
         "two compilations differ");
  expect(tune.sectionStarts == std::vector<int>({0, 15}), "the 15/16 pickup does not put A at sixteenth 15");
  expect(std::abs(tune.seconds - (15 + 32) * 0.125) < 1e-9, "the length in seconds is wrong");
  int division = 0;
  std::vector<std::vector<ReadEvent>> tracks;
  // Four tracks: the conductor plus lead, pad and drums.
  expect(ReadSmf(tune.midi, &division, &tracks) && division == 480 && tracks.size() == 4,
         "not a format-1 file of four tracks at 480 ticks");
  if (tracks.size() == 4) {
    // The pickup lasts 15 sixteenths of 120 ticks, so section A starts at 1800.
    const int64_t a = 15 * 120;  // section A
    // The lead: the tie makes one e5 of twelve sixteenths; the copy is a tone up.
    const auto lead = NotesOf(tracks[1]);
    // The pickup's g4 is 67 at sixteenth 11, four sixteenths long. @lick+2 turns c5, d5 and e5
    // into d5, e5 and f#5 (74, 76, 78).
    const std::vector<std::array<int64_t, 3>> wantLead = {
        {11 * 120, 67, 480},      {a, 72, 240},        {a + 240, 74, 240},  {a + 480, 76, 1440},
        {a + 1920, 74, 240},      {a + 2160, 76, 240}, {a + 2400, 78, 1440}};
    expect(lead == wantLead, "lead notes, ties or transposition are wrong");
    // The pad: A minor voiced up from c4, then C major through the figure 0 1 2 3.
    const auto pad = NotesOf(tracks[2]);
    // Am from c4 is 60, 64 and 69, sixteen sixteenths (1920 ticks). C%up:4 plays steps 0 to 3 as
    // 60, 64, 67 and 72, 480 ticks each.
    const std::vector<std::array<int64_t, 3>> wantPad = {
        {a, 60, 1920},        {a, 64, 1920},        {a, 69, 1920},
        {a + 1920, 60, 480},  {a + 2400, 64, 480},  {a + 2880, 67, 480}, {a + 3360, 72, 480}};
    expect(pad == wantPad, "chord voicing or figure is wrong");
    const auto drums = NotesOf(tracks[3]);
    // Each pass of the 16-step grid holds four kicks and two snares, and it is played twice, so
    // there are 12 notes. Drums are cut to one sixteenth, 120 ticks.
    expect(drums.size() == 12 && drums[0][0] == a && drums[0][2] == 120, "drum grid is wrong");
    // Every channel ends with all notes off at the very end; every note-on is closed.
    std::vector<bool> closed(16, false);
    for (const auto& track : tracks) {
      int open = 0;
      for (const ReadEvent& e : track) {
        if ((e.status & 0xf0) == 0x90) ++open;
        if ((e.status & 0xf0) == 0x80) --open;
        // All-notes-off must fall at the song's end, A plus 32 sixteenths.
        if ((e.status & 0xf0) == 0xb0 && e.a == 123 && e.tick == a + 32 * 120) closed[e.status & 15] = true;
      }
      expect(open == 0, "a note is never released");
    }
    // Three channels close in their own tracks and the other thirteen in the conductor, so all 16
    // are closed.
    expect(std::count(closed.begin(), closed.end(), true) == 16, "not every channel gets all-notes-off");
  }

  // Faults in a score: each must stop the build at the right line with a message that says why.
  struct Fault {
    const char* score;
    int line;
    const char* says;
  };
  const std::string head = "channel lead ch=1 role=lead\nchannel drums ch=10\n";  // lines 1 and 2
  // Each fault names the score line it must report and a phrase the message must contain.
  // Examples: a length mismatch is reported at the short channel's first line (5). Whole bars are
  // checked at the section's line (3). An unknown section is reported at the song line (6). A
  // short grid row is reported at that row (5).
  const Fault faults[] = {
      {"section A\n  lead c4:4 zz:4 c4:8\nend\nsong A\n", 4, "unknown token 'zz:4'"},
      {"section A\n  lead c4:4 d4:4 | e4:8 r:8 |\nend\nsong A\n", 4, "bar check: 8 sixteenths into the bar"},
      {"section A\n  lead c4:16\n  drums kick:4 r:8\nend\nsong A\n", 5, "fills 12 sixteenths"},
      {"section A\n  lead c4:8~ d4:8\nend\nsong A\n", 4, "tie from c4 leads to no c4"},
      {"section A\n  lead @nothing\nend\nsong A\n", 4, "no pattern 'nothing'"},
      {"section A\n  lead Cmaj13:16\nend\nsong A\n", 4, "unknown token"},
      {"section A\n  drums c4:16\nend\nsong A\n", 4, "use drum names"},
      {"section A\n  lead c4:12\nend\nsong A\n", 3, "not whole bars"},
      {"section A\n  lead ( c4:4 d4:4\nend\nsong A\n", 4, "never closed"},
      {"pattern p\n  c4:4 @p\nend\nsection A\n  lead @p\nend\nsong A\n", 4, "nested too deep"},
      {"section A\n  lead c4:16\nend\nsong B\n", 6, "no section 'B'"},
      {"grid g\n  kick x...\n  snare x.\nend\n", 5, "grid row holds 2 steps"},
      {"section A time 5/3\n", 3, "time signature"},
  };
  // The message must begin with "bad.score:N: " for the expected N and contain the expected
  // phrase.
  for (const Fault& f : faults) {
    CompiledTune t;
    std::string message;
    const bool ok = CompileScore("bad.score", head + f.score, &t, &message);
    const std::string where = "bad.score:" + std::to_string(f.line) + ": ";
    expect(!ok && message.rfind(where, 0) == 0 && message.find(f.says) != std::string::npos,
           "expected '" + where + "... " + f.says + "', got '" + message + "'");
  }

  // A minor second between lead and pad on a downbeat is reported, a consonance is not.
  const std::string clash = head + "channel pad ch=2 role=harm win=c4\n"
                                   "section A\n  lead f4:16 | e4:16\n  pad E:16 | E:16\nend\nsong A\n";
  // E from c4 is 64, 68 and 71. In bar 1, f4 (65) against e4 is a minor second. f4 still sounds on
  // the middle beat, but that same pair is already in the reported list. Bar 2's e4 agrees with
  // the chord, so there is exactly one warning.
  CompiledTune c;
  expect(CompileScore("clash.score", clash, &c, &error) && c.warnings.size() == 1 &&
             c.warnings[0].find("lead clash in section A bar 1: f4 against e4") != std::string::npos,
         "the clash check does not find exactly the f4 against e4");
  return failures;
}
