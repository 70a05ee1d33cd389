// SPDX-FileCopyrightText: 2026 KxCommonLib developers
// SPDX-License-Identifier: MIT

// A C++ program of the library for the Python module's tests, which run it:
//   kxcommon_settings_peer write FILE KEY TEXT   stores the version TEXT under KEY in the ini FILE
//   kxcommon_settings_peer read FILE KEY         prints the version's text and sem-ver text
// Either way it registers the type as every C++ reader of the library does, by its own name.
#include <KxCommon/kxversion.h>

#include <QtCore/qcoreapplication.h>
#include <QtCore/qsettings.h>
#include <QtCore/qtextstream.h>

using KxCommon::KxVersion;

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    qRegisterMetaType<KxVersion>();
    const QStringList arguments = QCoreApplication::arguments();
    QTextStream err(stderr);
    const bool write = arguments.size() == 5 && arguments.at(1) == QLatin1String("write");
    if (!write && (arguments.size() != 4 || arguments.at(1) != QLatin1String("read"))) {
        err << "usage: kxcommon_settings_peer write FILE KEY TEXT | read FILE KEY\n";
        return 2;
    }
    QSettings settings(arguments.at(2), QSettings::IniFormat);
    const QString key = arguments.at(3);
    if (write) {
        settings.setValue(key, QVariant::fromValue(KxVersion(arguments.at(4))));
        settings.sync();
        return settings.status() == QSettings::NoError ? 0 : 1;
    }
    const QVariant value = settings.value(key);
    if (value.metaType() != QMetaType::fromType<KxVersion>()) {
        err << "the stored value is no version: " << value.metaType().name() << '\n';
        return 1;
    }
    KxVersion version = value.value<KxVersion>();
    QTextStream(stdout) << version.toString() << ' ' << version.getSemVerString() << '\n';
    return 0;
}
