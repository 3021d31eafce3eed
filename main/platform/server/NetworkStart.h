// The network libraries' start, once at the top of main, before any thread runs a request.
#pragma once

// Starts libcurl's global state, with OpenSSL started first and told to keep its shared state
// until the process is gone: requests run TLS on pool threads, and a pool thread may still be
// ending while the program exits, reaching that state from its own thread-exit handler, which
// OpenSSL's exit handler would otherwise have freed. False when either library cannot start
// (every request then ends without an answer).
bool startNetworkLibraries();
