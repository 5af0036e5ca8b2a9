// The dialogs of "Vieleck..." (163), "Kreis..." (166), "Sinus..." (167) and "Spirale..." (168):
// their controls handed to the shape generators, which keep the settings and build the paths.
#pragma once

#include "platform/DialogControls.h"

namespace velmar {

class Document;

constexpr int kPolygonDialog = 163;
constexpr int kCircleDialog = 166;
constexpr int kSineDialog = 167;
constexpr int kSpiralDialog = 168;

// The menu commands.
void PolygonCommand(Document& document);
void CircleCommand(Document& document);
void SineCommand(Document& document);
void SpiralCommand(Document& document);

class PolygonDialogHandler : public platform::DialogHandler {
public:
    explicit PolygonDialogHandler(Document& document) : document_(document) {}
    void OnInit(platform::DialogControls& controls) override;
    // OK is enabled only for 3..99 corners and a radius of 1..1000 mm.
    void OnCommand(platform::DialogControls& controls, int id, platform::Notification notification) override;
    bool OnOk(platform::DialogControls& controls) override;

private:
    Document& document_;
    bool filling_ = false;
};

class CircleDialogHandler : public platform::DialogHandler {
public:
    explicit CircleDialogHandler(Document& document) : document_(document) {}
    void OnInit(platform::DialogControls& controls) override;
    void OnCommand(platform::DialogControls& controls, int id, platform::Notification notification) override;
    bool OnOk(platform::DialogControls& controls) override;

private:
    Document& document_;
};

class SineDialogHandler : public platform::DialogHandler {
public:
    explicit SineDialogHandler(Document& document) : document_(document) {}
    void OnInit(platform::DialogControls& controls) override;
    void OnCommand(platform::DialogControls& controls, int id, platform::Notification notification) override;
    bool OnOk(platform::DialogControls& controls) override;

private:
    Document& document_;
};

class SpiralDialogHandler : public platform::DialogHandler {
public:
    explicit SpiralDialogHandler(Document& document) : document_(document) {}
    void OnInit(platform::DialogControls& controls) override;
    // The mode buttons re-show the fields; the radius field enables OK.
    void OnCommand(platform::DialogControls& controls, int id, platform::Notification notification) override;
    bool OnOk(platform::DialogControls& controls) override;

private:
    void RefreshFields(platform::DialogControls& controls);
    Document& document_;
};

} // namespace velmar
