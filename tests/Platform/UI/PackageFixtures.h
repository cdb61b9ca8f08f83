/*
 * Holds the JSON texts from which the package tests build their packages and mapping. Being
 * inline, the constants can be included by several test sources without clashing.
 */
#pragma once

#include <string>

// Two packages: Main depends on Common and uses its button and icon.
inline const std::string CommonPackage = R"({"items": [
    {"type": "atlas", "name": "atlas0", "file": "atlas0.png"},
    {"type": "image", "name": "icon", "atlas": "atlas0", "rect": [0, 0, 16, 8]},
    {"type": "component", "name": "Button", "width": 80, "height": 30,
     "children": [{"type": "image", "name": "bg", "src": "icon", "width": 80, "height": 30}]}
]})";

// The atlas, the sound and the skeleton are loaded from files, which together with Common's atlas
// gives the four outstanding assets the manager tests count. The bg image has no rect and so
// covers its whole atlas.
inline const std::string MainPackage = R"({"items": [
    {"type": "atlas", "name": "atlas0", "file": "atlas0.png"},
    {"type": "image", "name": "bg", "atlas": "atlas0"},
    {"type": "sound", "name": "click", "file": "click.wav"},
    {"type": "skeleton", "name": "hero", "file": "hero.json", "assetType": "json"},
    {"type": "component", "name": "MainWindow", "width": 1280, "height": 720, "children": [
        {"type": "image", "name": "bg", "src": "bg"},
        {"type": "component", "name": "ok", "src": "ui://Common/Button", "x": 10, "y": 20},
        {"type": "loader", "name": "icon", "url": "ui://Common/icon", "width": 32, "height": 32},
        {"type": "graph", "name": "video", "width": 320, "height": 180, "pivot": [0.5, 0.5]},
        {"type": "component", "name": "panel", "children": [
            {"type": "image", "name": "inner", "src": "bg", "alpha": 0.5, "visible": false, "touchable": false}]}
    ]}
]})";

// The dependency entry is what makes adding Main bring in Common as well.
inline const std::string Mapping = R"({"packages": {
    "Main": {"dependencies": ["Common"], "items": ["MainWindow"]},
    "Common": {"items": ["Button"]}
}})";
