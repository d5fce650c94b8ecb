// The field tables that drive the reading and the writing of each record type.
// A record type lists its fields once, in file order, with offset, width and kind; encode() and
// decode() walk that list, so the layout on disk is stated in exactly one place per type.
#pragma once

#include "common/cp1252.h"

#include <QByteArray>
#include <QtEndian>
#include <array>
#include <cstring>
#include <variant>

namespace common {

enum class FieldKind {
    Integer, // 2 bytes, signed, little-endian
    Flag,    // an Integer holding -1 for true; kept as read, whatever the value
    Single,  // IEEE binary32, little-endian
    Double,  // IEEE binary64, little-endian
    Text,    // Windows-1252, padded with blanks
    Bytes,   // reserved bytes, carried exactly as found
};

using FieldRef = std::variant<qint16*, float*, double*, QString*, QByteArray*>;

template <class R> struct Field {
    const char* name;
    int offset;
    int width;
    FieldKind kind;
    FieldRef (*ref)(R&);
};

// Fields follow one another with no gap and no alignment and fill the record exactly.
template <class R, std::size_t N>
constexpr bool contiguous(const std::array<Field<R>, N>& table, int length) {
    int at = 0;
    for (const Field<R>& f : table) {
        const int expected = f.kind == FieldKind::Integer || f.kind == FieldKind::Flag ? 2
                             : f.kind == FieldKind::Single                             ? 4
                             : f.kind == FieldKind::Double                             ? 8
                                                                                       : f.width;
        if (f.offset != at || f.width != expected || f.width <= 0) return false;
        at += f.width;
    }
    return at == length;
}

// The bytes of a record that was never written: blank texts, zero everywhere else.
template <class R, std::size_t N> QByteArray blankBytes(const std::array<Field<R>, N>& table, int length) {
    QByteArray out(length, '\0');
    for (const Field<R>& f : table)
        if (f.kind == FieldKind::Text) std::memset(out.data() + f.offset, ' ', f.width);
    return out;
}

template <class R, std::size_t N>
QByteArray encode(const R& record, const std::array<Field<R>, N>& table, int length) {
    QByteArray out(length, '\0');
    char* at = out.data();
    R& rec = const_cast<R&>(record); // the table's accessors are shared with decode; nothing is changed here
    for (const Field<R>& f : table) {
        const FieldRef ref = f.ref(rec);
        switch (f.kind) {
        case FieldKind::Integer:
        case FieldKind::Flag:
            qToLittleEndian<qint16>(*std::get<qint16*>(ref), at + f.offset);
            break;
        case FieldKind::Single: {
            quint32 bits;
            std::memcpy(&bits, std::get<float*>(ref), 4);
            qToLittleEndian<quint32>(bits, at + f.offset);
            break;
        }
        case FieldKind::Double: {
            quint64 bits;
            std::memcpy(&bits, std::get<double*>(ref), 8);
            qToLittleEndian<quint64>(bits, at + f.offset);
            break;
        }
        case FieldKind::Text: {
            const QByteArray text = encodeFitted(*std::get<QString*>(ref), f.width);
            std::memcpy(at + f.offset, text.constData(), f.width);
            break;
        }
        case FieldKind::Bytes: {
            const QByteArray& raw = *std::get<QByteArray*>(ref);
            std::memcpy(at + f.offset, raw.leftJustified(f.width, '\0', true).constData(), f.width);
            break;
        }
        }
    }
    return out;
}

// bytes may be shorter than the record (a record cut by the end of its file): what is missing reads as
// a blank record would.
template <class R, std::size_t N>
void decode(R& record, QByteArrayView bytes, const std::array<Field<R>, N>& table, int length) {
    QByteArray full = blankBytes(table, length);
    if (!bytes.isEmpty()) std::memcpy(full.data(), bytes.data(), std::min<qsizetype>(bytes.size(), length));
    const char* at = full.constData();
    for (const Field<R>& f : table) {
        const FieldRef ref = f.ref(record);
        switch (f.kind) {
        case FieldKind::Integer:
        case FieldKind::Flag:
            *std::get<qint16*>(ref) = qFromLittleEndian<qint16>(at + f.offset);
            break;
        case FieldKind::Single: {
            const quint32 bits = qFromLittleEndian<quint32>(at + f.offset);
            std::memcpy(std::get<float*>(ref), &bits, 4);
            break;
        }
        case FieldKind::Double: {
            const quint64 bits = qFromLittleEndian<quint64>(at + f.offset);
            std::memcpy(std::get<double*>(ref), &bits, 8);
            break;
        }
        case FieldKind::Text:
            *std::get<QString*>(ref) = decodeCp1252({at + f.offset, f.width});
            break;
        case FieldKind::Bytes:
            *std::get<QByteArray*>(ref) = QByteArray(at + f.offset, f.width);
            break;
        }
    }
}

} // namespace common

// One table row: the member's name, where it lies, and how to reach it.
#define COMMON_FIELD(Rec, member, offset, width, kind)                                                       \
    common::Field<Rec> {                                                                                     \
#member, offset, width, common::FieldKind::kind,                                                     \
            [](Rec & r) -> common::FieldRef { return &r.member; }                                            \
    }
