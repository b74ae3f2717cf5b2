#pragma once

#include "platform/controls.h"
#include "platform/graph.h"
#include "platform/json.h"
#include "platform/scene.h"

namespace web {

// The toolkit's plain data as the page's script reads it: colours as
// [red, green, blue, alpha], points as flat lists of x and y.
void write(platform::Json& json, const platform::Identity& identity);
void write(platform::Json& json, const platform::Table& table);
void write(platform::Json& json, const platform::Graph& graph);
void write(platform::Json& json, const platform::View& view);
void write(platform::Json& json, const platform::Scene& scene);

}  // namespace web
