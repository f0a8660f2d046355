/*
 * Reads pictures from disk, hands out sound clips and keeps a register of components by name.
 */
#include "global/RunHostContext.h"

#include "global/sound/SilentClip.h"
#include "global/sound/SoundEngine.h"

#include <QImageReader>

RunHostContext& RunHostContext::instance() {
    static RunHostContext context; // thread-safe first use
    return context;
}

void RunHostContext::addComponent(QWidget* component, const QString& name) {
    // A name registered again replaces the earlier component.
    components.insert(name, component);
}

QWidget* RunHostContext::getComponent(const QString& name) const {
    return components.value(name, nullptr);
}

QList<QWidget*> RunHostContext::getComponents() const {
    // In the hash's order, not that of registration.
    return components.values();
}

std::shared_ptr<AudioClip> RunHostContext::getAudioClip(const QString& location) {
    if (auto clip = SoundEngine::instance().clipFor(location))
        return clip;
    return std::make_shared<SilentClip>();
}

QImage RunHostContext::getImage(const QString& location) const {
    QImageReader reader(location);
    return reader.read();
}
