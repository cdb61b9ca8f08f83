/*
 * Gives pool tests a reset world and clears the shared pool registry after them, with helpers to
 * prepare a template pool and to step frames. Tests may add hooks to the pool, which are removed
 * before it is destroyed.
 */
#pragma once

#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/World.h"
#include "Scripts/Common/PoolManager/SpawnPool.h"
#include "Scripts/Common/PoolManager/TemplatePool.h"

#include <gtest/gtest.h>

#include <memory>

// A fresh world with one pool named "Props" and one template object, "Crate".
class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        pool = pools::PoolManager::Pools().Create("Props");
        crate = engine::SceneObject::Create("Crate");
    }
    // Clearing hooks comes first because destroying the pools may call them. The Ref lets a pool
    // that is already gone be skipped.
    void TearDown() override {
        // The tests' hooks capture their locals.
        if (engine::Ref<pools::SpawnPool> alive = pool) {
            alive->instantiateDelegates = nullptr;
            alive->destroyDelegates = nullptr;
            alive->activeDelegates = nullptr;
        }
        pools::PoolManager::Pools().DestroyAll();
        engine::World::Reset();
    }

    // The result is settings and template pool in one: set its fields, pass it to
    // CreateTemplatePool, then read its counts.
    std::shared_ptr<pools::TemplatePool> Configure(engine::SceneObject* prefab) {
        return std::make_shared<pools::TemplatePool>(&prefab->GetTransform());
    }

    // At the default step, ten frames make one second.
    void Frames(int count, float dt = 0.1f) {
        for (int i = 0; i < count; ++i)
            engine::World::RunFrame(dt);
    }

    engine::LogCapture log;
    pools::SpawnPool* pool = nullptr;
    engine::SceneObject* crate = nullptr;
};
