// The keyboard keys of the eight logical buttons: their names (as prefs.ini and the SETTINGS
// screen write them), the defaults, the command keys no button may take, and rebinding.
#include <cctype>
#include <cstdio>

#include "frontend/frontend.h"
#include "platform/platform.h"

namespace {

struct NamedKey {
  Long key;
  const char* name;
};
// Keys with a name of their own; letters and digits are named by themselves.
constexpr NamedKey NAMED_KEYS[] = {
    {VK_UP, "UP"},     {VK_DOWN, "DOWN"},   {VK_LEFT, "LEFT"},   {VK_RIGHT, "RIGHT"},
    {VK_SHIFT, "SHIFT"}, {17, "CTRL"},      {18, "ALT"},         {13, "ENTER"},
    {32, "SPACE"},     {8, "BACKSPACE"},    {VK_TAB, "TAB"},     {VK_ESCAPE, "ESC"},
};

bool SameName(const std::string& a, const char* b) {
  size_t i = 0;
  for (; i < a.size() && b[i] != '\0'; ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != b[i]) return false;
  return i == a.size() && b[i] == '\0';
}

}  // namespace

std::string KeyName(Long key) {
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return std::string(1, static_cast<char>(key));
  if (key >= VK_F1 && key <= VK_F1 + 11) return "F" + std::to_string(key - VK_F1 + 1);
  for (const NamedKey& k : NAMED_KEYS)
    if (k.key == key) return k.name;
  return "KEY " + std::to_string(key);
}

Long KeyByName(const std::string& name) {
  if (name.size() == 1) {
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
  }
  for (int f = 1; f <= 12; ++f)
    if (SameName(name, ("F" + std::to_string(f)).c_str())) return VK_F1 + f - 1;
  for (const NamedKey& k : NAMED_KEYS)
    if (SameName(name, k.name)) return k.key;
  return 0;
}

bool KeyIsCommand(Long key) {
  switch (key) {
    case VK_F1: case VK_F2: case VK_F11: case VK_ESCAPE: case VK_TAB:
    case 'E': case 'N':  // held in pause with a weapon letter, they trade a ship for a weapon
      return true;
    case 'M': case 'Y':  // the title's special mode, once both games have been cleared
      return Settings[SETTING_GAME_CLEARED] != 0 && Settings[SETTING_EXTRA_CLEARED] != 0 && SpecialMode == 0;
    default:
      return false;
  }
}

void DefaultKeys(Long (&keys)[8]) {
  for (int i = 0; i < 8; ++i) keys[i] = DEFAULT_KEY_CODES[i];
}

BindResult BindKey(int slot, Long key) {
  BindResult r;
  if (slot < 0 || slot >= 8 || key <= 0 || key >= 256) return r;
  if (KeyIsCommand(key)) {
    r.refused = true;
    return r;
  }
  r.bound = true;
  for (int i = 0; i < 8; ++i) {
    if (i == slot || KeyCodes[i] != key) continue;
    // The key already serves another button: that button takes this one's old key.
    KeyCodes[i] = KeyCodes[slot];
    r.swappedWith = i;
  }
  KeyCodes[slot] = key;
  return r;
}
