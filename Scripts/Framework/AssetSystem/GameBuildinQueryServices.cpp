/*
 * Passes each query on to StreamingAssetsHelper with package and file name unchanged, and keeps no
 * state of its own.
 */
#include "Scripts/Framework/AssetSystem/GameBuildinQueryServices.h"

#include "Scripts/Framework/AssetSystem/StreamingAssetsHelper.h"

bool GameBuildinQueryServices::QueryStreamingAssets(const std::string& packageName,
                                                    const std::string& fileName) {
    return StreamingAssetsHelper::FileExists(packageName, fileName);
}
