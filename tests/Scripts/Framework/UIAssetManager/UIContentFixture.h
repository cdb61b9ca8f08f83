#pragma once

#include "Platform/Assets/ResourcePackage.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"

#include <functional>
#include <memory>
#include <string>

// A default asset package built by the content builder and started offline. It holds the UI packages
// Main (depending on Common) and Common, their atlases, Main's click sound and hero skeleton, the
// package mapping, a font (Title), an SDF font (TitleSdf, glyphs A and b, built from a glyph sheet) and a
// text asset at a font-like location (NotAFont). The texture Late_atlas0 is not built in: with host set, the
// package starts in host mode over a loopback server and Late_atlas0 must be downloaded first.
class UIContentFixture {
public:
    explicit UIContentFixture(bool host = false);
    ~UIContentFixture();

    assets::ResourcePackage* Package() const { return package; }
    bool Ready() const { return package != nullptr; }

private:
    testsupport::TempDir dir;
    std::unique_ptr<testsupport::LoopbackServer> server;
    assets::ResourcePackage* package = nullptr;
};

// Runs the asset system until done() holds or five seconds have passed.
bool PumpAssets(const std::function<bool()>& done);
