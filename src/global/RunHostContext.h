// Strumvalen Guitar - the shared host services: pictures, sounds and the registered components.
#pragma once

#include "global/sound/AudioClip.h"

#include <QHash>
#include <QImage>
#include <QString>

#include <memory>

class QWidget;

/// The one host context of a standalone run. It loads pictures and clips for the locator.
class RunHostContext {
public:
    static RunHostContext& instance();

    void addComponent(QWidget* component, const QString& name);
    QWidget* getComponent(const QString& name) const;
    QList<QWidget*> getComponents() const;

    /// A clip for the sound file at `location`; a silent one when there is no sound engine to play it.
    std::shared_ptr<AudioClip> getAudioClip(const QString& location);

    /// The picture at `location`, a null QImage when it cannot be read.
    QImage getImage(const QString& location) const;

    void showDocument(const QString&) {}
    void showDocument(const QString&, const QString&) {}
    void showStatus(const QString&) {}

private:
    RunHostContext() = default;

    QHash<QString, QWidget*> components;
};
