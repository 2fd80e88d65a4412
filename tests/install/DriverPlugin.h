#pragma once

#include <QGenericPlugin>

// Loads the driver into a program that knows nothing of it: Qt starts the generic plugins that
// QT_QPA_GENERIC_PLUGINS names ("lorvanidriver:ENTRY") while it sets up the application.
class DriverPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "DriverPlugin.json")

public:
    QObject* create(const QString& name, const QString& entry) override;
};
