// The client executable: the headless game client.
#include "app/ClientApp.h"

int main(int argc, char** argv) { return app::RunClient(argc, argv); }
