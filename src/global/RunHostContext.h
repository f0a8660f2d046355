// Strumvalen Guitar - the shared host services: pictures, sounds and the registered components.
#pragma once

#include "global/sound/AudioClip.h"

#include <QHash>
#include <QImage>
#include <QString>

#include <memory>

class QWidget;

/// The one host context of a standalone run. It loads pictures and clips for the locator and is also
/// the silent clip handed out for a sound that cannot play, so callers never test for a missing clip.
class RunHostContext : public AudioClip {
public:
    static RunHostContext& instance();

    void addComponent(QWidget* component, const QString& name);
    QWidget* getComponent(const QString& name) const;
    QList<QWidget*> getComponents() const;

    /// A clip for the sound file at `location`; the silent context itself when it cannot be decoded.
    std::shared_ptr<AudioClip> getAudioClip(const QString& location);

    /// The picture at `location`, a null QImage when it cannot be read.
    QImage getImage(const QString& location) const;

    void showDocument(const QString&) {}
    void showDocument(const QString&, const QString&) {}
    void showStatus(const QString&) {}

    void play() override {}
    void loop() override {}
    void stop() override {}

private:
    RunHostContext() = default;

    QHash<QString, QWidget*> components;
};
