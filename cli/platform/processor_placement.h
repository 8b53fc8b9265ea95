// Puts the helper thread of a long marker list on a processor of its own: on Linux (linux/);
// elsewhere (generic/) the system places it.
#pragma once

namespace rumbalis::cli::platform {

// From now on each helper thread runs on the processors this program may use other than the
// one that started it; with no other processor it is left where it is.
void PlaceHelperThreadsOnOtherProcessors();

}  // namespace rumbalis::cli::platform
