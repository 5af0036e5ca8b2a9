// The native reader. Nested groups are read with an explicit stack of levels, one per open
// group, so that no file can drive the reader into deep recursion.
#include "nativeformat/NativeReader.h"

#include "core/Style.h"

#include "encoding/Encoding.h"
#include "model/Document.h"
#include "model/Group.h"
#include "model/Hotspot.h"
#include "model/Layer.h"
#include "model/PathObject.h"
#include "model/Visit.h"
#include "nativeformat/NativeFrame.h"
#include "nativeformat/NativeNumber.h"
#include "nativeformat/NativeStyleState.h"
#include "nativeformat/NativeText.h"
#include "platform/Ui.h"
#include "text/TextObject.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace velmar {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kHeaderQuoteLength = 100;

// Length of the UTF-8 sequence at text[i], 0 when the bytes there are no valid sequence, or
// text.size() - i + 1 when the sequence is cut off by the end of the text.
std::size_t Utf8SequenceAt(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // range of the second byte
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
    else
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if (i + k >= text.size())
            return text.size() - i + 1;
        const unsigned char next = byte(i + k);
        if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF))
            return 0;
    }
    return length;
}

// The start of a refused text as the message can show it: UTF-8 stays (a character cut off at
// the end is dropped), any other text is read as the 8-bit code page; control characters become
// blanks, so a binary file does not end the quote at its first zero byte.
std::string ReadableStart(std::string_view start) {
    std::string readable;
    for (std::size_t i = 0; i < start.size();) {
        const std::size_t length = Utf8SequenceAt(start, i);
        if (length == 0) {
            readable = platform::AnsiToUtf8(start);
            break;
        }
        if (i + length > start.size())
            break; // cut off by the end of the quote
        readable.append(start.substr(i, length));
        i += length;
    }
    for (char& c : readable)
        if (static_cast<unsigned char>(c) < 0x20 && c != '\r' && c != '\n')
            c = ' ';
    return readable;
}

// One open container of the reader: the path being built and the name waiting for it.
struct ReadLevel {
    Group* container = nullptr;
    bool select = false;
    std::unique_ptr<PathObject> path;
    String pendingName;
    u32 lastNodeCount = 0; // of the path finished before, to size the next one
    bool refused = false;  // the path being built met a number that is infinite or none
    std::size_t refusedAt = 0;
};

bool AllFinite(std::initializer_list<double> values) {
    for (double value : values)
        if (!std::isfinite(value))
            return false;
    return true;
}

void Skip(NativeReadNotes& notes, std::size_t at) {
    if (notes.skipped++ == 0)
        notes.firstSkipped = at;
}

// A path still waiting for its paint letter when the next object starts or its level closes.
void NoteCut(const ReadLevel& level, NativeReadNotes& notes, std::size_t at) {
    if (level.path && !level.refused && !notes.pathCut) {
        notes.pathCut = true;
        notes.cutAt = at;
    }
}

void CloseLevel(ReadLevel& level, NativeReadNotes& notes, std::size_t at) {
    NoteCut(level, notes, at);
    level.path.reset();
}

void CloseLevels(std::vector<ReadLevel>& levels, NativeReadNotes& notes, std::size_t at) {
    for (ReadLevel& level : levels)
        CloseLevel(level, notes, at);
}

std::string_view TrimFields(std::string_view text) {
    while (!text.empty() && IsFieldSeparator(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsFieldSeparator(text.back()))
        text.remove_suffix(1);
    return text;
}

// Moves the cursor past the line when its handling is done, looking for the line end from where
// the tokens stopped, so each line is walked once.
struct ConsumeLine {
    TextCursor& text;
    const LineTokens& tokens;
    ~ConsumeLine() { text.SkipLine(tokens.Position()); }
};

bool IsGroupLevel(const ReadLevel& level) {
    return AsExactly<Group>(level.container) != nullptr;
}

void Insert(ReadLevel& level, Document& doc, GraphicObject* object) {
    level.container->Insert(object, &doc, level.select, 0, 0, 0);
}

void FinishPath(ReadLevel& level, Document& doc, char letter, const NativeStyleState& style,
                NativeReadNotes& notes) {
    if (!level.path)
        return;
    std::unique_ptr<PathObject> path = std::move(level.path);
    level.lastNodeCount = path->CountNodes();
    if (level.refused) {
        level.refused = false;
        level.pendingName.Clear();
        Skip(notes, level.refusedAt);
        return;
    }
    if (path->CountNodes() < 2)
        return;
    PathObject* object = path.release();
    Insert(level, doc, object);
    object->SetName(level.pendingName.CStr());
    level.pendingName.Clear();
    ApplyNativeStyle(*object, letter, style);
}

// Refuses the path being built for a number that is infinite or none.
void RefusePath(ReadLevel& level, std::size_t at) {
    if (!level.refused)
        level.refusedAt = at;
    level.refused = true;
}

PathObject& BuildingPath(ReadLevel& level) {
    // Paths of a drawing tend to be alike: a new one gets the room the previous one needed, up
    // to a bound, which saves most regrowth of its node arrays.
    constexpr u32 kMostReserved = 4096;
    if (!level.path) {
        level.path = std::make_unique<PathObject>();
        if (level.lastNodeCount >= 2 && level.lastNodeCount <= kMostReserved) {
            level.path->Points().Reserve(level.lastNodeCount);
            level.path->Types().Reserve(level.lastNodeCount);
        }
    }
    return *level.path;
}

// A value that is infinite or none is skipped: the state keeps what it had.
void ReadAttribute(std::string_view word, LineTokens& tokens, NativeStyleState& style, NativeReadNotes& notes,
                   std::size_t at) {
    if (word == "StrokeColor") {
        style.strokeColor = SwapRedBlue(ReadHex(tokens.Next()));
    } else if (word == "FillColor") {
        style.fillColor = SwapRedBlue(ReadHex(tokens.Next()));
    } else if (word == "PenWidth") {
        const double width = tokens.NextNumber();
        AllFinite({width}) ? void(style.penWidth = width) : Skip(notes, at);
    } else if (word == "PenDash") {
        u64 dash = 0;
        for (int i = 0; i < 8; ++i)
            dash |= static_cast<u64>(static_cast<u8>(ReadInt(tokens.Next()))) << (8 * i);
        style.dash = dash;
    } else if (word == "TextFont") {
        std::string_view fontStyle = tokens.Next();
        style.fontName = String(TrimFields(tokens.Rest()));
        style.bold = fontStyle.find('b') != std::string_view::npos;
        style.italic = fontStyle.find('i') != std::string_view::npos;
    } else if (word == "TextSize") {
        const double size = tokens.NextNumber();
        AllFinite({size}) ? void(style.textSize = size) : Skip(notes, at);
    } else if (word == "TextTransform") {
        std::array<double, 4> transform{};
        for (double& entry : transform)
            entry = tokens.NextNumber();
        AllFinite({transform[0], transform[1], transform[2], transform[3]})
            ? void(style.textTransform = transform)
            : Skip(notes, at);
    }
}

void ReadHotspot(ReadLevel& level, Document& doc, LineTokens& tokens, NativeReadNotes& notes,
                 std::size_t at) {
    std::string_view mode = tokens.Next();
    std::string_view name = tokens.Next();
    double x1 = tokens.NextNumber();
    double y1 = tokens.NextNumber();
    double x2 = tokens.NextNumber();
    double y2 = tokens.NextNumber();
    if (!AllFinite({x1, y1, x2, y2})) {
        Skip(notes, at);
        return;
    }
    auto* hotspot = new Hotspot();
    Insert(level, doc, hotspot);
    hotspot->SetName(String(name).CStr());
    // A missing mode keeps the default letter rather than writing a zero byte later.
    if (!mode.empty())
        hotspot->SetMode(mode.front());
    hotspot->SetArea(x1, y1, x2, y2);
}

void ReadText(ReadLevel& level, Document& doc, LineTokens& tokens, const NativeStyleState& style,
              NativeReadNotes& notes, std::size_t at) {
    std::string_view letter = tokens.Next();
    double x = tokens.NextNumber();
    double y = tokens.NextNumber();
    std::string_view text = tokens.RestAfterSeparator();
    if (!AllFinite({x, y})) {
        level.pendingName.Clear();
        Skip(notes, at);
        return;
    }
    GraphicObject* object = MakeNativeText(letter.empty() ? '\0' : letter.front(), x, y, text, style);
    Insert(level, doc, object);
    object->SetName(level.pendingName.CStr());
    level.pendingName.Clear();
}

void ReportFlattenedGroups() {
    ShowMessage("Die Gruppen sind tiefer als %d Ebenen verschachtelt; die tieferen Ebenen wurden "
                "aufgelöst.",
                kMaxNativeGroupDepth);
}

// What a record line asks of the reading loop.
enum class AfterRecord { ReadOn, Stop, CallerGoesOn };

// One run of ReadNative: the open containers, innermost last, and the groups beyond the depth
// bound that are read into the deepest real one.
class NativeRecords {
public:
    NativeRecords(Document& doc, Group& container, bool select, NativeStyleState& style,
                  NativeReadNotes& notes)
        : doc_(doc), style_(style), notes_(notes) {
        levels_.push_back({&container, select, nullptr, String(), 0});
    }

    // 1 tells the caller to go on (a layer line comes), 0 to stop.
    int Read(TextCursor& text) {
        while (!text.AtEnd()) {
            line_ = text.Offset();
            LineTokens tokens(text.Remaining());
            const std::string_view word = tokens.Next();
            if (word.empty()) {
                text.SkipLine(tokens.Position());
                continue;
            }
            if (word == "Layer" && IsGroupLevel(levels_.back())) {
                // The layer line closes every open group, one a pass; the layer level reads it.
                dissolved_ = 0;
                CloseLevel(levels_.back(), notes_, line_);
                levels_.pop_back();
                if (levels_.empty())
                    return 1;
                continue;
            }
            ConsumeLine consume{text, tokens};
            if (ReadPathNode(word, tokens))
                continue;
            const AfterRecord after = ReadRecord(word, tokens);
            if (after != AfterRecord::ReadOn)
                return after == AfterRecord::CallerGoesOn ? 1 : 0;
        }
        CloseLevels(levels_, notes_, text.Offset());
        return 0;
    }

private:
    // The node lines of the path being built; false for any other line.
    bool ReadPathNode(std::string_view word, LineTokens& tokens) {
        ReadLevel& level = levels_.back();
        if (word == "M") {
            const double x = tokens.NextNumber();
            const double y = tokens.NextNumber();
            PathObject& path = BuildingPath(level);
            AllFinite({x, y}) ? path.MoveTo(x, y) : RefusePath(level, line_);
        } else if (word == "L") {
            if (level.path) {
                const double x = tokens.NextNumber();
                const double y = tokens.NextNumber();
                AllFinite({x, y}) ? level.path->LineTo(x, y) : RefusePath(level, line_);
            }
        } else if (word == "C") {
            if (level.path) {
                double v[6];
                for (double& value : v)
                    value = tokens.NextNumber();
                if (AllFinite({v[0], v[1], v[2], v[3], v[4], v[5]}))
                    level.path->CurveTo({v[0], v[1]}, {v[2], v[3]}, {v[4], v[5]});
                else
                    RefusePath(level, line_);
            }
        } else if (word == "ClosePath") {
            if (level.path)
                level.path->ClosePath();
        } else {
            return false;
        }
        return true;
    }

    AfterRecord ReadRecord(std::string_view word, LineTokens& tokens) {
        ReadLevel& level = levels_.back();
        if (word.size() == 1 && (word == "B" || word == "F" || word == "S" || word == "N"))
            FinishPath(level, doc_, word.front(), style_, notes_);
        else if (word == "PathObject" || word == "TextObject")
            StartObject(level, tokens);
        else if (word == "Text")
            ReadText(level, doc_, tokens, style_, notes_, line_);
        else if (word == "Hotspot")
            ReadHotspot(level, doc_, tokens, notes_, line_);
        else if (word == "Group")
            OpenGroup(level, tokens);
        else if (word == "GroupEnd")
            return CloseGroup();
        else if (word == "Layer")
            return ReadLayerLine(tokens);
        else if (word == native::kEnd)
            return ReadEndLine();
        else
            ReadAttribute(word, tokens, style_, notes_, line_);
        return AfterRecord::ReadOn;
    }

    // A path still waiting for its paint letter here has lost it.
    void StartObject(ReadLevel& level, LineTokens& tokens) {
        NoteCut(level, notes_, line_);
        level.pendingName = String(tokens.RestAfterSeparator());
    }

    void OpenGroup(ReadLevel& level, LineTokens& tokens) {
        if (static_cast<int>(levels_.size()) > kMaxNativeGroupDepth) {
            ++dissolved_;
            if (!reported_)
                ReportFlattenedGroups();
            reported_ = true;
            return;
        }
        auto* group = new Group();
        Insert(level, doc_, group);
        group->SetName(String(tokens.RestAfterSeparator()).CStr());
        levels_.push_back({group, false, nullptr, String(), 0});
    }

    AfterRecord CloseGroup() {
        if (!IsGroupLevel(levels_.back()))
            return AfterRecord::ReadOn;
        if (dissolved_ > 0) {
            --dissolved_;
            return AfterRecord::ReadOn;
        }
        CloseLevel(levels_.back(), notes_, line_);
        levels_.pop_back();
        return levels_.empty() ? AfterRecord::CallerGoesOn : AfterRecord::ReadOn;
    }

    AfterRecord ReadLayerLine(LineTokens& tokens) {
        CloseLevels(levels_, notes_, line_);
        const std::string_view options = tokens.Next();
        doc_.NewLayer(String(tokens.RestAfterSeparator()).CStr(), String(options).CStr());
        return AfterRecord::CallerGoesOn;
    }

    // The end line closes the innermost open group; the enclosing level reads on.
    AfterRecord ReadEndLine() {
        if (levels_.size() == 1) {
            CloseLevel(levels_.back(), notes_, line_);
            notes_.ended = true;
            return AfterRecord::Stop;
        }
        if (dissolved_ > 0) {
            --dissolved_;
        } else {
            CloseLevel(levels_.back(), notes_, line_);
            levels_.pop_back();
        }
        return AfterRecord::ReadOn;
    }

    Document& doc_;
    NativeStyleState& style_;
    NativeReadNotes& notes_;
    std::size_t line_ = 0; // where the line being read starts
    std::vector<ReadLevel> levels_;
    int dissolved_ = 0;
    bool reported_ = false;
};

} // namespace

bool HasNativeHeader(std::string_view text) {
    TextCursor cursor(text);
    LineTokens tokens(cursor.PeekLine());
    std::string_view word = tokens.Next();
    if (word.starts_with(kByteOrderMark))
        word.remove_prefix(kByteOrderMark.size());
    return word == native::kHeader;
}

int ReadNative(Group& container, TextCursor& text, bool select, NativeStyleState& style,
               NativeReadNotes& notes) {
    Document* doc = container.GetDocument();
    if (!doc)
        return 0;
    return NativeRecords(*doc, container, select, style, notes).Read(text);
}

void ReportMissingHeader(std::string_view text) {
    const std::string start = ReadableStart(text.substr(0, kHeaderQuoteLength));
    ShowMessage("Es ist keine Velmar-Datei.\r\n\r\nAnfang: %s ...", start.c_str());
}

NativeReadNotes ReadNativeRecords(Document& doc, TextCursor& text, bool select) {
    NativeStyleState style;
    NativeReadNotes notes;
    while (!text.AtEnd()) {
        Layer* layer = doc.CurrentLayer();
        if (!layer || ReadNative(*layer, text, select, style, notes) == 0)
            break;
    }
    if (notes.skipped == 1)
        ShowMessage(
            "Ein Eintrag mit einer unendlichen oder ungültigen Zahl wurde übersprungen, in Zeile %zu.",
            text.LineOf(notes.firstSkipped));
    else if (notes.skipped > 1)
        ShowMessage(
            "%u Einträge mit unendlichen oder ungültigen Zahlen wurden übersprungen, der erste in Zeile %zu.",
            notes.skipped, text.LineOf(notes.firstSkipped));
    return notes;
}

bool LoadNativeText(Document& doc, std::string_view text, bool* damaged) {
    if (!HasNativeHeader(text)) {
        ReportMissingHeader(text);
        return false;
    }
    TextCursor cursor(text);
    cursor.SkipLine();
    const NativeReadNotes notes = ReadNativeRecords(doc, cursor, false);
    const bool cut = !notes.ended || notes.pathCut;
    if (cut) {
        // Where reading stopped: the path that lost its paint letter, or the last line.
        const std::size_t at = notes.pathCut ? notes.cutAt : (text.empty() ? 0 : text.size() - 1);
        ShowMessage("Die Datei ist unvollständig oder beschädigt; geladen wurde, was lesbar war.\r\n\r\n"
                    "Das Lesen endete in Zeile %zu.",
                    cursor.LineOf(at));
    }
    if (damaged)
        *damaged = cut;
    return true;
}

} // namespace velmar
