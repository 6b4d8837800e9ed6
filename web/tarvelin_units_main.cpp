#include "web/multi_call.h"

int main(int argc, char** argv) { return web::runMultiCall(argc, argv); }
