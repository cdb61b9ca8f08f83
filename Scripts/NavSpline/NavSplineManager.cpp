/*
 * Keeps the name tables of the station network and answers which entrance of a station lies
 * nearest to a point. AddStation fills the tables and GetStation is the gate the position queries
 * use to reach a station. The entrance queries return the entrance and hand its exit name back
 * through `exit`, which is empty when nothing was found.
 */
#include "Scripts/NavSpline/NavSplineManager.h"

#include "Platform/Engine/Transform.h"
#include "Scripts/Common/Logger/Logger.h"
#include "Scripts/NavSpline/NavSplineTexts.h"

#include <limits>

namespace texts = nav_spline_texts;

// The last separator counts: "Gate@North@2" gives "Gate@North", and "Gate" stays "Gate".
std::string NavSplineManager::ExitNameOf(const std::string& entrance) {
    const std::size_t at = entrance.rfind(texts::kExitSeparator);
    return at == std::string::npos ? entrance : entrance.substr(0, at);
}

void NavSplineManager::AddStation(const std::string& name, NavSplineStation* station,
                                  const std::optional<std::vector<std::string>>& stationEntrances) {
    // Registering again without an entrance list swaps the station but keeps the list stored
    // earlier under that name.
    stations[name] = station;
    if (!stationEntrances)
        return;
    entrances[name] = *stationEntrances;
    // Names without a separator need no entry, since GetExitByEntrance falls back to the entrance
    // itself.
    for (const std::string& entrance : *stationEntrances) {
        if (entrance.find(texts::kExitSeparator) != std::string::npos)
            exits[entrance] = ExitNameOf(entrance);
    }
}

void NavSplineManager::RemoveStation(const std::string& name) {
    stations.erase(name);
    entrances.erase(name);
}

// A destroyed station reads as null while its entry stays in the map until it is removed or
// replaced.
NavSplineStation* NavSplineManager::GetStation(const std::string& name) const {
    const auto found = stations.find(name);
    return found == stations.end() || !found->second.IsUsable() ? nullptr : found->second.Get();
}

void NavSplineManager::AddTransferStation(const std::string& mapName, const std::string& stationName) {
    transferStations[mapName] = stationName;
}

std::optional<std::string> NavSplineManager::GetTransferStation(const std::string& mapName) const {
    const auto found = transferStations.find(mapName);
    if (found == transferStations.end())
        return std::nullopt;
    return found->second;
}

std::string NavSplineManager::GetExitByEntrance(const std::string& entrance) const {
    const auto found = exits.find(entrance);
    return found == exits.end() ? entrance : found->second;
}

std::string NavSplineManager::GetNearestEntranceByPos(const std::string& name, const glm::vec3& refPos,
                                                      std::string& exit) const {
    exit.clear();
    const auto list = entrances.find(name);
    if (list == entrances.end()) {
        Logger::LogError(texts::kNoEntrances, name);
        return {};
    }
    const std::vector<std::string>& names = list->second;
    // A lone entrance needs no measuring, so it is returned even when the station itself is not
    // usable.
    if (names.size() == 1) {
        exit = GetExitByEntrance(names[0]);
        return names[0];
    }
    NavSplineStation* station = GetStation(name);
    if (!station)
        return {};
    std::string best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const std::string& entrance : names) {
        // Entrances with no valid knot are passed over; if that holds for the whole list, both
        // results stay empty.
        const spline::SplineKnotIndex knot = station->GetKnotIndexByName(entrance);
        if (!knot.IsValid())
            continue;
        const glm::vec3 delta = station->GetPositionByKnotIndex(knot) - refPos;
        // Squared distance gives the same order without a root: offsets (3, 0, 4) and (6, 0, 0)
        // compare as 25 and 36.
        const float distance = glm::dot(delta, delta);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = entrance;
        }
    }
    if (!best.empty())
        exit = GetExitByEntrance(best);
    return best;
}

std::string NavSplineManager::GetNearestEntranceByStation(const std::string& name,
                                                          const std::string& refStationName,
                                                          std::string& exit) const {
    // Cleared here too, because the return for an unknown reference station never reaches the call
    // that would do it.
    exit.clear();
    NavSplineStation* reference = GetStation(refStationName);
    if (!reference) {
        Logger::LogError(texts::kUnknownReferenceStation, refStationName);
        return {};
    }
    return GetNearestEntranceByPos(name, reference->GetTransform().GetPosition(), exit);
}

glm::vec3 NavSplineManager::GetPointPosition(const std::string& stationName,
                                             const std::string& pointName) const {
    NavSplineStation* station = GetStation(stationName);
    if (!station)
        return glm::vec3(0.0f);
    return station->GetPositionByKnotIndex(station->GetKnotIndexByName(pointName));
}
