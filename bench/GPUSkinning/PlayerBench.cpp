// 2,000 GPU skinning players advancing one frame, once without a frame change and once with one,
// each against a lower bound of as many bone-matrix blends with glm. A frame change of a model with
// kBones bones blends kBones matrices on a CPU path, so the lower bound is players x kBones blends of
// the benchmark's own asset, not one blend per player. Prints both ratios (target: at most 2).
#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/World.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Mesh.h"
#include "Scripts/GPUSkinning/GPUSkinningPlayerComponent.h"
#include "bench/support/RatioMain.h"

#include <benchmark/benchmark.h>
#include <glm/gtc/matrix_transform.hpp>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kPlayers = 2000;
constexpr int kBones = 2;
// 2,000 players x 2 bones = 4,000 blends in each pass of the lower bound.
constexpr int kBlends = kPlayers * kBones;
constexpr int kFps = 30;
constexpr float kFrameDt = 1.0f / kFps;

// Plain pointers to players reached through components of the current world. They must not be used
// after that world is reset.
std::vector<GPUSkinningPlayer*> players;

std::shared_ptr<GPUSkinningAnimation> Asset() {
    auto anim = std::make_shared<GPUSkinningAnimation>("Figure");
    anim->guid = "bench";
    anim->bones.resize(kBones);
    // Chains the bones, each to the one before it. Starting at 1 leaves bone 0, the root, with its
    // default parent.
    for (int i = 1; i < kBones; ++i)
        anim->bones[static_cast<size_t>(i)].parentBoneIndex = i - 1;
    anim->textureWidth = 64;
    anim->textureHeight = 64;
    anim->meshes.push_back(std::make_shared<render::Mesh>("Figure_Body"));
    anim->mtrls.push_back(std::make_shared<render::Material>(nullptr));
    GPUSkinningClip clip;
    clip.name = "walk";
    clip.length = 1.0f;
    clip.fps = kFps;
    clip.wrapMode = GPUSkinningWrapMode::Loop;
    // One second at kFps needs kFps frames, so this count, the length and the rate have to change
    // together. Each frame holds one matrix per bone.
    clip.frames.resize(kFps);
    for (GPUSkinningFrame& frame : clip.frames)
        frame.matrices.assign(kBones, glm::mat4(1.0f));
    anim->clips.push_back(clip);
    return anim;
}

// All players share one asset; what differs is only their own playing state.
void Populate() {
    engine::World::Reset();
    auto anim = Asset();
    for (int i = 0; i < kPlayers; ++i) {
        auto* component = engine::SceneObject::Create("figure")->AddComponent<GPUSkinningPlayerComponent>();
        component->Init(anim);
        GPUSkinningPlayer* player = component->GetPlayer();
        player->SetVisible(true);
        // A first step outside the timing, so both benchmarks start with players that have already
        // advanced.
        player->AdvanceTime(kFrameDt);
        players.push_back(player);
    }
}

void BM_PlayersSameFrame(benchmark::State& state) {
    for (auto _ : state) {
        // A step of zero leaves the playing time where it is, so no player reaches another frame.
        for (GPUSkinningPlayer* player : players)
            player->AdvanceTime(0.0f);
        benchmark::ClobberMemory();
    }
}

void BM_PlayersNewFrame(benchmark::State& state) {
    for (auto _ : state) {
        // The step is 1 / kFps, the length of one clip frame, so a call moves a player on by about
        // one frame; the looping clip comes round after about 30 calls.
        for (GPUSkinningPlayer* player : players)
            player->AdvanceTime(kFrameDt);
        benchmark::ClobberMemory();
    }
}

// Works on kBlends separate matrix pairs, so the memory it walks through grows with players and
// bones as well.
void BM_BoneMatrixBlends(benchmark::State& state) {
    std::vector<glm::mat4> from(kBlends, glm::translate(glm::mat4(1.0f), glm::vec3(1.0f, 2.0f, 3.0f)));
    std::vector<glm::mat4> to(kBlends, glm::rotate(glm::mat4(1.0f), 0.5f, glm::vec3(0.0f, 1.0f, 0.0f)));
    std::vector<glm::mat4> out(kBlends);
    float w = 0.25f;
    for (auto _ : state) {
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = from[i] * (1.0f - w) + to[i] * w;
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
        // The weight changes between passes, so a result cannot be reused from the last one. It
        // climbs from 0.25 in steps of 0.01 until it is past 0.5, then starts again.
        w = w > 0.5f ? 0.25f : w + 0.01f;
    }
}

BENCHMARK(BM_PlayersSameFrame);
BENCHMARK(BM_PlayersNewFrame);
BENCHMARK(BM_BoneMatrixBlends);

void PrintRatio(const benchsupport::BestRunReporter& reporter, const char* slower, const char* label) {
    constexpr double kTarget = 2.0;
    // Lower is better here: 3 ms for the players against 2 ms for the blends gives 1.50x, which
    // meets the target. A miss changes only the printed word, not the exit status.
    if (const auto ratio = reporter.Ratio(slower, "BM_BoneMatrixBlends"))
        std::printf("%s / %d bone-matrix blends (%d players x %d bones): %.2fx (target <= %gx): %s\n", label,
                    kBlends, kPlayers, kBones, *ratio, kTarget, *ratio <= kTarget ? "met" : "MISSED");
}

} // namespace

int main(int argc, char** argv) {
    engine::LogSink::SetEcho(false);
    Populate();
    const int status =
        benchsupport::RunAndReport(argc, argv, [](const benchsupport::BestRunReporter& reporter) {
            PrintRatio(reporter, "BM_PlayersSameFrame", "2,000 players, no frame change");
            PrintRatio(reporter, "BM_PlayersNewFrame", "2,000 players, a frame change");
        });
    // Emptied before the reset, so no pointer in the list outlasts the world it came from.
    players.clear();
    engine::World::Reset();
    return status;
}
