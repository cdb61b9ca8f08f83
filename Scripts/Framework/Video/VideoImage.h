#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Render/RenderTexture.h"
#include "Platform/UI/GGraph.h"
#include "Platform/UI/Image.h"
#include "Platform/Video/VideoPlayer.h"

#include <functional>
#include <memory>
#include <string>

// Plays a video file into a render texture shown inside a UI graph. It loops unless an end
// callback is given. Main thread only.
class VideoImage : public engine::Component {
public:
    using Callback = std::function<void(video::VideoPlayer&)>;

    // A new object with an initialised video image on it.
    static VideoImage* CreateImage(ui::GGraph& holder, const std::string& videoName, Callback onEnd,
                                   Callback onPrepared);

    void Initialize(ui::GGraph& holder, const std::string& videoName, Callback onEnd, Callback onPrepared);

    video::VideoPlayer* GetVideoPlayer() const { return player.Get(); }

    // The file itself when it exists, otherwise the name under the streaming-assets folder.
    static std::string ResolveVideoPath(const std::string& videoName);

protected:
    void OnDestroy() override;

private:
    void CreateVideoTexture();
    void ReleaseVideoTexture();

    int width = 0;
    int height = 0;
    engine::Ref<video::VideoPlayer> player;
    Callback onEnd;
    Callback onPrepared;
    int onEndHandler = 0;
    int onPreparedHandler = 0;
    std::unique_ptr<render::RenderTexture> texture;
    std::shared_ptr<ui::Image> image;
};
