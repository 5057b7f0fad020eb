// The client executable: a headless build of the game client.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) {
      std::puts("usage: client [--help]");
      return 0;
    }
  }
  std::puts("Quill client: headless client of the strategy game (no game session yet; exiting).");
  return 0;
}
