#pragma once

#include <string>
#include <vector>

namespace storymapgen {

struct MapOptions {
    int nodes = 2000;  // story nodes below the central node
    unsigned seed = 1; // same seed, same bytes
    int arrowLinkEvery =
        25; // roughly one node in this many carries an arrowlink to an existing node id
};

struct GeneratedMap {
    std::string xml;              // the document bytes (UTF-8)
    std::vector<std::string> ids; // every story node's ID, in document (pre-order) order
    std::string startId;          // ID of the first node child of the central node
    std::vector<std::string> idsWithArrowLinks; // IDs of nodes that hold >= 1 arrowlink
};

// A FreeMind story map shaped like an author's real file: long nested chains of lines and answer
// groups, artefacts, conditions, arrow links and the decoration children FreeMind writes.
GeneratedMap generateStoryMap(const MapOptions& options);

} // namespace storymapgen
