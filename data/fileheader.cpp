/*
 * Holds the parts of the header class that work on whole blocks: clearing, text fields and section
 * statistics. Texts pass through Gb18030Text with the width of their field, and statistics are
 * copied to and from an offset computed from section and quantity. A bad index gives a
 * default-built block on reading and no change on writing.
 */
#include "fileheader.h"

#include "gb18030text.h"

namespace {
// Every field of the cross-hole and single-hole set lies below the first
// bound, every field of the strength set below the second.
constexpr int CrossHoleFieldsEnd = 3680;
// Must grow with any strength field added beyond it, or clearFields would leave old bytes there.
// The last cross-hole field ends at 3678, below its own bound of 3680.
constexpr int StrengthFieldsEnd = 3496;
// An entry's first 4 bytes are the word that setQuantityStats skips; the six values fill the next
// 24.
constexpr int QuantityValuesOffset = 4;
constexpr int QuantityValuesSize = 24;
} // namespace

FileHeader::FileHeader()
{
    std::memset(m_bytes, 0, sizeof m_bytes);
}

void FileHeader::clearFields(FieldSet fieldSet)
{
    std::memset(m_bytes, 0, fieldSet == StrengthFields ? StrengthFieldsEnd : CrossHoleFieldsEnd);
}

// The cut keeps a multi-byte character from being split at the end of the 64 bytes.
void FileHeader::overwriteVersion(const QString &version)
{
    const QByteArray bytes = Gb18030Text::toBytes(version);
    std::memcpy(m_bytes + VersionField.offset, bytes.constData(),
                static_cast<size_t>(Gb18030Text::wholeCharacterPrefix(bytes, VersionField.width)));
}

SectionAnalysisInfo FileHeader::sectionAnalysis(int section) const
{
    SectionAnalysisInfo block;
    if (section >= 0 && section < MAX_SECTIONS)
        std::memcpy(&block, m_bytes + SectionAnalysisOffset + section * int(sizeof block), sizeof block);
    return block;
}

void FileHeader::setSectionAnalysis(int section, const SectionAnalysisInfo &block)
{
    if (section >= 0 && section < MAX_SECTIONS)
        std::memcpy(m_bytes + SectionAnalysisOffset + section * int(sizeof block), &block, sizeof block);
}

QuantityStats FileHeader::quantityStats(int section, int quantity) const
{
    QuantityStats stats;
    if (section >= 0 && section < MAX_SECTIONS && quantity >= 0 && quantity < QuantityCount) {
        // Entries lie one after another from the start of the section's block. With six blocks of
        // 196 bytes, section 1 starts at 1260 + 196 = 1456.
        const int offset = SectionAnalysisOffset + section * int(sizeof(SectionAnalysisInfo))
                           + quantity * int(sizeof(QuantityStats));
        std::memcpy(&stats, m_bytes + offset, sizeof stats);
    }
    return stats;
}

void FileHeader::setQuantityStats(int section, int quantity, const QuantityStats &stats)
{
    if (section < 0 || section >= MAX_SECTIONS || quantity < 0 || quantity >= QuantityCount)
        return;
    const int offset = SectionAnalysisOffset + section * int(sizeof(SectionAnalysisInfo))
                       + quantity * int(sizeof(QuantityStats));
    // Source and target are both moved past the first word, so the word in the file survives
    // whatever stats carries there.
    std::memcpy(m_bytes + offset + QuantityValuesOffset,
                reinterpret_cast<const char *>(&stats) + QuantityValuesOffset, QuantityValuesSize);
}

QString FileHeader::text(TextField field) const
{
    return Gb18030Text::decode(m_bytes + field.offset, field.width);
}

void FileHeader::setText(TextField field, const QString &value)
{
    Gb18030Text::encode(value, m_bytes + field.offset, field.width);
}
