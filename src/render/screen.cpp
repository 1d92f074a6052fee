// The window's client picture: the visible surfaces at their places, handed to the host.
#include <algorithm>

#include "host/host.h"
#include "render/render.h"
#include "shell/shell.h"

namespace {
Surface ClientPicture;
}

void ComposeClientPicture(Surface& out) {
  const int w = FullScreenShown ? 640 : 480;
  const int h = FullScreenShown ? 480 : 499;
  if (out.width != w || out.height != h) {
    out.background = BLACK;
    ResizeSurface(out, w, h);
  } else {
    ClearSurface(out);
  }
  if (MSCREEN.visible) BitBlt(out, MSCREEN.left, MSCREEN.top, MSCREEN.width, MSCREEN.height, MSCREEN, 0, 0, SRCCOPY);
  if (MESWI.visible) BitBlt(out, MESWI.left, MESWI.top, MESWI.width, MESWI.height, MESWI, 0, 0, SRCCOPY);
}

void RefreshScreen() {
  if (!TheHost->ShowsWindow()) return;  // nobody would see it
  ComposeClientPicture(ClientPicture);
  TheHost->Present(ClientPicture.pixels.data(), ClientPicture.width, ClientPicture.height);
}
