// Reads the authored stage texts. Every line is words separated by blanks; '#' starts a comment
// (in a placement line the comment is what the player meets there, and it is required).
//
// pieces.txt:   NAME NEAR FAR ISLANDS           sixteen characters each (see the file's head)
// stageN.txt:   map FILE                         the map the stage lies in
//               leg NAME                         a leg of the route, then its lines:
//                 pieces NAME NAME ...             terrain pieces, sixteen cells each (may repeat)
//                 materials NEAR FAR ISLANDS       material sets of the sheet, 0..3
//                 hang DECOR ...                   decor under the ceiling (on the left wall)
//                 stand DECOR ...                  decor on the floor (on the right wall)
//               place [LEG]                      the placement list follows:
//                 COLUMN ROW VALUE [xN DC DR] # what the player meets
//                                                  xN repeats the cell N times, DC DR apart;
//                                                  ROW may be floor or ceiling and COLUMN left
//                                                  or right: the free cell on that surface in
//                                                  LEG's window
#include "map_text.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#ifndef ASSETGEN_MAPS_DIR
#define ASSETGEN_MAPS_DIR "tools/assetgen/maps"
#endif

namespace {

std::string& TextDir() {
  static std::string dir = ASSETGEN_MAPS_DIR;
  return dir;
}

struct Reader {
  MapTexts* texts;
  std::string file;
  int line = 0;

  void Problem(const std::string& what) {
    texts->problems.push_back(file + ":" + std::to_string(line) + ": " + what);
  }
};

// Splits a line into its words and its comment.
void SplitLine(const std::string& text, std::vector<std::string>* words, std::string* comment) {
  const size_t hash = text.find('#');
  std::istringstream in(text.substr(0, hash));
  words->clear();
  for (std::string w; in >> w;) words->push_back(w);
  comment->clear();
  if (hash != std::string::npos) {
    *comment = text.substr(hash + 1);
    const size_t a = comment->find_first_not_of(" \t");
    *comment = a == std::string::npos ? "" : comment->substr(a);
  }
}

bool ToInt(const std::string& s, int* v) {
  if (s.empty()) return false;
  char* end = nullptr;
  const long n = std::strtol(s.c_str(), &end, 10);
  if (*end != 0) return false;
  *v = static_cast<int>(n);
  return true;
}

// The lines of the reader's file in the maps folder; a file that cannot be read is a problem.
bool ReadLines(Reader& r, std::vector<std::string>* lines) {
  std::ifstream f(TextDir() + "/" + r.file);
  if (!f) {
    r.Problem("cannot be read from " + TextDir());
    return false;
  }
  for (std::string l; std::getline(f, l);) lines->push_back(l);
  return true;
}

void ReadPieces(MapTexts* texts) {
  Reader r{texts, "pieces.txt", 0};
  std::vector<std::string> lines;
  if (!ReadLines(r, &lines)) return;
  std::vector<std::string> w;
  std::string comment;
  for (const std::string& l : lines) {
    ++r.line;
    SplitLine(l, &w, &comment);
    if (w.empty()) continue;
    if (w.size() != 4 || w[1].size() != 16 || w[2].size() != 16 || w[3].size() != 16) {
      r.Problem("a piece is NAME NEAR FAR ISLANDS, sixteen characters each");
      continue;
    }
    for (int k = 0; k < 16; ++k) {
      const char n = w[1][k], f = w[2][k];
      if (n < '0' || n > '9' || f < '0' || f > '9') r.Problem("piece " + w[0] + ": depths are digits");
    }
    texts->pieces.push_back({w[0], w[1], w[2], w[3]});
  }
}

// structures.txt: the legend and the structures. Structure rows are words of any characters
// but blanks and '#'.
void ReadStructures(MapTexts* texts) {
  Reader r{texts, "structures.txt", 0};
  std::vector<std::string> lines;
  if (!ReadLines(r, &lines)) return;
  std::vector<std::string> w;
  std::string comment;
  StructureText* open = nullptr;
  for (const std::string& l : lines) {
    ++r.line;
    SplitLine(l, &w, &comment);
    if (w.empty()) continue;
    if (open) {
      if (w.size() == 1 && w[0] == "end") {
        if (open->rows.empty()) r.Problem("structure " + open->name + " has no rows");
        open = nullptr;
      } else if (w.size() == 1) {
        if (!open->rows.empty() && w[0].size() != open->rows[0].size())
          r.Problem("structure " + open->name + ": its rows differ in length");
        open->rows.push_back(w[0]);
      } else {
        r.Problem("a structure's row is one word");
      }
    } else if (w[0] == "legend" && w.size() == 3 && w[1].size() == 1) {
      const char ch = w[1][0];
      if (ch == '.' || ch == '_' || (ch >= '0' && ch <= '3')) r.Problem("legend: '" + w[1] + "' has a meaning of its own");
      texts->legend.push_back({ch, w[2]});
    } else if (w[0] == "structure" && w.size() == 2) {
      texts->structures.push_back({w[1], {}, r.line});
      open = &texts->structures.back();
    } else {
      r.Problem("cannot read \"" + l + "\"");
    }
  }
  if (open) r.Problem("structure " + open->name + " has no end");
}

// A leg's stamp line: stamp NAME AT ANCHOR [xN STEP] [flip].
bool ReadStamp(const std::vector<std::string>& w, int line, StampText* s) {
  if (w.size() < 4) return false;
  s->structure = w[1];
  s->line = line;
  if (!ToInt(w[2], &s->at)) return false;
  if (w[3] == "top" || w[3] == "bottom" || w[3] == "left" || w[3] == "right") s->anchor = w[3];
  else if (!ToInt(w[3], &s->offset)) return false;
  size_t i = 4;
  if (i < w.size() && w[i].size() > 1 && w[i][0] == 'x') {
    if (i + 1 >= w.size() || !ToInt(w[i].substr(1), &s->times) || !ToInt(w[i + 1], &s->step) || s->times < 1)
      return false;
    i += 2;
  }
  if (i < w.size() && w[i] == "flip") s->flip = true, ++i;
  return i == w.size();
}

void ReadStage(int stage, MapTexts* texts) {
  StageText st;
  st.stage = stage;
  st.file = "stage" + std::to_string(stage) + ".txt";
  Reader r{texts, st.file, 0};
  std::vector<std::string> lines;
  if (!ReadLines(r, &lines)) return;
  enum { TOP, LEG, PLACE } where = TOP;
  std::string placeLeg;
  std::vector<std::string> w;
  std::string comment;
  for (const std::string& l : lines) {
    ++r.line;
    SplitLine(l, &w, &comment);
    if (w.empty()) continue;
    if (w[0] == "map" && w.size() == 2) {
      st.map = w[1];
      where = TOP;
    } else if (w[0] == "leg" && w.size() == 2) {
      LegText leg;
      leg.name = w[1];
      leg.line = r.line;
      st.legs.push_back(std::move(leg));
      where = LEG;
    } else if (w[0] == "place" && w.size() <= 2) {
      where = PLACE;
      placeLeg = w.size() == 2 ? w[1] : "";
    } else if (where == LEG && w[0] == "pieces") {
      st.legs.back().pieces.insert(st.legs.back().pieces.end(), w.begin() + 1, w.end());
    } else if (where == LEG && w[0] == "materials" && w.size() == 4) {
      LegText& leg = st.legs.back();
      if (!ToInt(w[1], &leg.nearMaterial) || !ToInt(w[2], &leg.farMaterial) ||
          !ToInt(w[3], &leg.islandMaterial))
        r.Problem("materials are three numbers");
    } else if (where == LEG && w[0] == "stamp") {
      StampText stamp;
      if (!ReadStamp(w, r.line, &stamp))
        r.Problem("a stamp is: stamp NAME AT top|bottom|left|right|ROW [xN STEP] [flip]");
      else
        st.legs.back().stamps.push_back(stamp);
    } else if (where == LEG && (w[0] == "hang" || w[0] == "stand")) {
      auto& list = w[0] == "hang" ? st.legs.back().hang : st.legs.back().stand;
      list.insert(list.end(), w.begin() + 1, w.end());
    } else if (where == PLACE && (w.size() == 3 || w.size() == 6)) {
      PlacementText p;
      p.file = st.file;
      p.line = r.line;
      p.what = comment;
      p.leg = placeLeg;
      int times = 1, dc = 0, dr = 0;
      if (w[0] == "left" || w[0] == "right") p.columnAnchor = w[0];
      if (w[1] == "floor" || w[1] == "ceiling") p.rowAnchor = w[1];
      bool ok = (!p.columnAnchor.empty() || ToInt(w[0], &p.column)) &&
                (!p.rowAnchor.empty() || ToInt(w[1], &p.row)) && ToInt(w[2], &p.value);
      if ((!p.columnAnchor.empty() || !p.rowAnchor.empty()) && placeLeg.empty())
        r.Problem("a cell on a floor, ceiling or wall needs the leg it is in: place LEG");
      if (w.size() == 6)
        ok = ok && w[3].size() > 1 && w[3][0] == 'x' && ToInt(w[3].substr(1), &times) &&
             ToInt(w[4], &dc) && ToInt(w[5], &dr) && times >= 1 && times <= 32;
      if (!ok) {
        r.Problem("a placement is COLUMN ROW VALUE [xN DC DR] # what the player meets");
        continue;
      }
      if (comment.empty()) r.Problem("a placement needs a comment: what the player meets there");
      for (int k = 0; k < times; ++k) {
        st.placements.push_back(p);
        p.column += dc;
        p.row += dr;
      }
    } else {
      r.Problem("cannot read \"" + l + "\"");
    }
  }
  if (st.map.empty()) r.Problem("names no map (map FILE)");
  texts->stages.push_back(std::move(st));
}

}  // namespace

void SetMapTextDir(const std::string& dir) { TextDir() = dir; }

const MapTexts& ReadMapTexts() {
  static const MapTexts texts = [] {
    MapTexts t;
    ReadPieces(&t);
    ReadStructures(&t);
    for (int stage = 1; stage <= 7; ++stage) ReadStage(stage, &t);
    return t;
  }();
  return texts;
}
