/*
 * Start subscribes to the player's clip ends and indexes the configured connections by source
 * clip; HandleAnimEnd then looks up the ended clip and cross-fades to its successor.
 */
#include "Scripts/GPUSkinning/GPUSkinningAnimationConnection.h"

#include "Scripts/GPUSkinning/GPUSkinningAddOn.h"

void GPUSkinningAnimationConnection::Start() {
    GPUSkinningPlayer* player = AddOnPlayer(*this, playerComponent);
    if (!player)
        return;
    player->onAnimEnd.Add(AddOnListener(*this, &GPUSkinningAnimationConnection::HandleAnimEnd));
    // The later entry wins when two share a FromAnimName. Edits to the list after Start have no
    // effect.
    for (const Connection& connection : AnimationConnections)
        connectionsByName.insert_or_assign(connection.FromAnimName, connection);
}

void GPUSkinningAnimationConnection::HandleAnimEnd(const std::string& name) {
    auto found = connectionsByName.find(name);
    if (found == connectionsByName.end())
        return;
    if (GPUSkinningPlayer* player = AddOnPlayer(*this, playerComponent))
        player->CrossFade(found->second.ToAnimName, found->second.TransitionDuration);
}
