// Where a KML NetworkLink inside a KMZ leads: the href as a path within the archive,
// relative to the folder of the file that holds the link, or nowhere. A link is followed only
// to a file of the same archive: never to a URL (any scheme, file: too), an absolute path, a
// drive, or a path that climbs out of its folder ("..").
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rumbalis::cli {

// The archive path that `href` (its %XX escapes decoded, a #fragment left aside) names from
// the file at archive path `from`; nothing when it leads elsewhere.
std::optional<std::string> ArchiveLinkTarget(std::string_view from, std::string_view href);

}  // namespace rumbalis::cli
