// The standalone service's data folder: "service.json" names the browser's account, known
// credentials and the release with its build archives, which lie in the same folder.
//
//   {"browser_account": "ada@example.com",
//    "keys": [{"key": "...", "email": "ada@example.com"}],
//    "release": {"version": "2.1.0", "released_at": 0, "notes_url": "https://...",
//                "builds": [{"illustrator": "2026", "platform": "mac", "file": "builds/x.zip"}],
//                "manager": {"version": "1.1.0", "file": "builds/manager.zip"}}}
//
// Every member is optional. Archive paths are relative to the folder and stay inside it.
#pragma once

#include <string>

class TestService;

// Loads the folder into the service. False with `error` set when the file or an archive cannot
// be read or an entry is malformed; the service may then hold part of the data.
bool LoadServiceData(const std::string& folder, TestService& service, std::string& error);
