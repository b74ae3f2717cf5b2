#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/json.h"
#include "platform/scene.h"

namespace web {

// Everything the page's C++ says to the page's script goes through here.
// A message is a JSON object with its "op" and what that needs; the script
// has acted on it when post returns.
platform::Json message(std::string_view op);
// Ends the message's object and hands it over.
void post(platform::Json message);

// The one question: how wide a line of text is in the page's font at that
// size, and the font's line spacing, in CSS pixels.
platform::Extent measure(std::string_view text, double pixels);

// Built natively, for tests: the messages posted since the last call, in
// order; the page's build keeps none.
std::vector<std::string> takeposted();

}  // namespace web
