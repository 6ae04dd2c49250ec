/*
 * Helpers the document readers share: a type of unknown for readers that name none, the name given
 * to Windows-1252 text, a zip check that only peeks, the heading level a style's name gives, and a
 * walk that hands a style's formats down through the styles based on it.
 */
#include "formats/formatreader.h"

#include "private/documentlimits_p.h"

#include <QIODevice>
#include <QSet>

FormatReader::FormatReader() = default;

FormatReader::~FormatReader() = default;

int FormatReader::type() const
{
    return UnknownType;
}

QByteArray FormatReader::windows1252Encoding()
{
    return QByteArrayLiteral("WINDOWS-1252");
}

bool FormatReader::isZipArchive(QIODevice *device)
{
    const QByteArray head = device->peek(4);
    // A device with fewer than four bytes gives a shorter head, which never matches; since peek()
    // takes nothing, the reader still starts at the first byte.
    return head.size() == 4 && head == QByteArray("PK\x03\x04", 4);
}

int FormatReader::headingLevelOfStyleName(QStringView name)
{
    // digitValue() is -1 for a last character that is no digit, which qBound raises to 1:
    // "Heading" gives 1, "Heading 3" gives 3, "Heading 9" gives 6.
    if (name.startsWith(QLatin1String("Head")))
        return qBound(1, name.back().digitValue(), 6);
    // Built-in style names as Word and others store them ("heading 1")
    // name their level in any case; "header" is no heading.
    if (name.startsWith(QLatin1String("heading"), Qt::CaseInsensitive)) {
        const int digit = name.back().digitValue();
        return digit < 0 ? 0 : qBound(1, digit, 6);
    }
    return 0;
}

void FormatReader::handDownStyle(const QString &name, QStringList dependents, int &count,
                                 const std::function<QStringList(const QString &)> &handDown)
{
    // Seeding `reached` with `name` keeps a cycle that leads back to the style from merging it
    // again; each dependent taken counts a step, repeats too, so a cycle still uses up the shared
    // budget.
    QSet<QString> reached{name};
    while (!dependents.isEmpty() && count < DocumentLimits::MaxStyleHandDowns) {
        ++count;
        const QString dependent = dependents.takeFirst();
        if (reached.contains(dependent))
            continue;
        reached.insert(dependent);
        dependents += handDown(dependent);
    }
}
