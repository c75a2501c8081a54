// JsonStream: reads a record straight from the parser's events, with no tree in
// between, for texts in the form the writer gives them (map entries with Key
// first and Value second). It keeps the reading rules of JsonCodec by handing
// every scalar to JsonCodec::Read. What it does not take in its stride (any
// fault, an entry in another order, a text that is not an object) it gives up
// on; the caller then reads the text again through the tree, which accepts
// those forms and words the error. Failures stay rare, so they may cost twice.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/reader.h>

#include "core/tools/JsonCodec.h"
#include "core/tools/JsonReader.h"

namespace JsonStream {

class Reader;

// A scalar event carries its value; a start event only its kind.
struct Event {
    enum class Kind { Scalar, Object, Array } kind;
    const rapidjson::Value* scalar = nullptr;
};

// One open object or array and what is being read into it.
struct Frame {
    const struct FrameOps* ops = nullptr;
    void* target = nullptr;
    size_t cursor = 0;   // record: where the member search starts
    size_t pending = 0;  // record: the member the next value belongs to
    int64_t key = 0;     // map: the key of the value that comes next
    int state = 0;       // map entry: how far through Key and Value
};

struct FrameOps {
    bool (*key)(Reader&, Frame&, std::string_view);
    // May open a new frame, which moves the frame stack: the frame is not used after it.
    bool (*value)(Reader&, Frame&, const Event&);
    bool (*end)(Reader&, Frame&);
};

// The parser's handler: passes each event to the innermost open frame.
class Reader {
public:
    Reader(const FrameOps& root, void* target) : root_(&root), target_(target) { frames_.reserve(16); }

    bool Done() const { return done_; }
    JsonReadError& Error() { return error_; }
    bool GiveUp() { return false; }
    bool Open(const FrameOps& ops, void* target) {
        frames_.push_back(Frame{&ops, target});
        return true;
    }
    // The value after the current key is not read (a name no member has).
    void SkipNext() { skipNext_ = true; }

    bool Null() { return Scalar(rapidjson::Value()); }
    bool Bool(bool b) { return Scalar(rapidjson::Value(b)); }
    bool Int(int i) { return Scalar(rapidjson::Value(i)); }
    bool Uint(unsigned u) { return Scalar(rapidjson::Value(u)); }
    bool Int64(int64_t i) { return Scalar(rapidjson::Value(i)); }
    bool Uint64(uint64_t u) { return Scalar(rapidjson::Value(u)); }
    bool Double(double d) { return Scalar(rapidjson::Value(d)); }
    bool RawNumber(const char* str, rapidjson::SizeType length, bool) {
        rapidjson::Value number;
        return JsonReader::NumberValue({str, length}, number) && Scalar(number);
    }
    bool String(const char* str, rapidjson::SizeType length, bool) {
        return Scalar(rapidjson::Value(rapidjson::StringRef(str, length)));
    }
    bool StartObject() { return Start(Event::Kind::Object); }
    bool StartArray() { return Start(Event::Kind::Array); }
    bool Key(const char* str, rapidjson::SizeType length, bool) {
        if (skipDepth_ > 0) return true;
        return frames_.back().ops->key(*this, frames_.back(), {str, length});
    }
    bool EndObject(rapidjson::SizeType) { return End(); }
    bool EndArray(rapidjson::SizeType) { return End(); }

private:
    bool Scalar(const rapidjson::Value& v) {
        if (skipDepth_ > 0) return true;
        if (skipNext_) {
            skipNext_ = false;
            return true;
        }
        if (frames_.empty()) return GiveUp();  // the text is not an object
        return frames_.back().ops->value(*this, frames_.back(), Event{Event::Kind::Scalar, &v});
    }
    bool Start(Event::Kind kind) {
        if (skipDepth_ > 0 || skipNext_) {
            skipNext_ = false;
            ++skipDepth_;
            return true;
        }
        if (frames_.empty()) return kind == Event::Kind::Object && !done_ && Open(*root_, target_);
        return frames_.back().ops->value(*this, frames_.back(), Event{kind});
    }
    bool End() {
        if (skipDepth_ > 0) {
            --skipDepth_;
            return true;
        }
        const bool ok = frames_.back().ops->end(*this, frames_.back());
        frames_.pop_back();
        if (frames_.empty()) done_ = true;
        return ok;
    }

    const FrameOps* root_;
    void* target_;
    std::vector<Frame> frames_;
    JsonReadError error_;
    int skipDepth_ = 0;
    bool skipNext_ = false;
    bool done_ = false;
};

template <typename V>
bool BeginValue(Reader& r, V& out, const Event& e);

inline bool NoKey(Reader& r, Frame&, std::string_view) { return r.GiveUp(); }
inline bool Closed(Reader&, Frame&) { return true; }

template <JsonCodec::Record T>
struct RecordOps {
    static bool Key(Reader& r, Frame& f, std::string_view key) {
        constexpr size_t count = JsonCodec::MemberCount<T>;
        // The same search as the tree reader: from after the last match, wrapping round.
        for (size_t step = 0; step < count; ++step) {
            const size_t candidate = (f.cursor + step) % count;
            if (JsonCodec::MemberNames<T>[candidate] == key) {
                f.cursor = candidate + 1;
                f.pending = candidate;
                return true;
            }
        }
        r.SkipNext();
        return true;
    }
    template <size_t... I>
    static bool ValueAt(Reader& r, T& record, size_t index, const Event& e, std::index_sequence<I...>) {
        bool ok = true;
        ((I == index ? (ok = BeginValue(r, record.*(std::get<I>(JsonMembers<T>::members).field), e), true) : false) ||
         ...);
        return ok;
    }
    static bool Value(Reader& r, Frame& f, const Event& e) {
        return ValueAt(r, *static_cast<T*>(f.target), f.pending, e, std::make_index_sequence<JsonCodec::MemberCount<T>>{});
    }
    static constexpr FrameOps ops{&Key, &Value, &Closed};
};

template <typename Map>
using MapKey = typename Map::value_type::first_type;
template <typename Map>
using MapValue = typename Map::value_type::second_type;

// {"name": value, ...}
template <typename Map>
struct MapObjectOps {
    static bool Key(Reader& r, Frame& f, std::string_view name) {
        MapKey<Map> key{};
        if (!JsonCodec::ReadObjectKey(name, key)) return r.GiveUp();
        f.key = static_cast<int64_t>(key);
        return true;
    }
    static bool Value(Reader& r, Frame& f, const Event& e) {
        // Read in place: the same as reading a fresh value and inserting it.
        auto& slot = static_cast<Map*>(f.target)->Insert(static_cast<MapKey<Map>>(f.key), MapValue<Map>{});
        return BeginValue(r, slot, e);
    }
    static constexpr FrameOps ops{&Key, &Value, &Closed};
};

// One {"Key": k, "Value": v} entry, in that order and nothing else.
template <typename Map>
struct MapEntryOps {
    enum : int { kWantKeyName, kWantKey, kWantValueName, kWantValue, kComplete };
    static bool Key(Reader& r, Frame& f, std::string_view name) {
        // Twice for every entry of every map: compared by hand, not by memcmp.
        if (f.state == kWantKeyName && name.size() == 3 && name[0] == 'K' && name[1] == 'e' && name[2] == 'y') {
            f.state = kWantKey;
            return true;
        }
        if (f.state == kWantValueName && name.size() == 5 && name[0] == 'V' && name.substr(1) == "alue") {
            f.state = kWantValue;
            return true;
        }
        return r.GiveUp();
    }
    static bool Value(Reader& r, Frame& f, const Event& e) {
        if (f.state == kWantKey) {
            MapKey<Map> key{};
            if (e.kind != Event::Kind::Scalar || !JsonCodec::Read(*e.scalar, key, r.Error())) return r.GiveUp();
            f.key = static_cast<int64_t>(key);
            f.state = kWantValueName;
            return true;
        }
        f.state = kComplete;
        auto& slot = static_cast<Map*>(f.target)->Insert(static_cast<MapKey<Map>>(f.key), MapValue<Map>{});
        return BeginValue(r, slot, e);
    }
    static bool End(Reader& r, Frame& f) { return f.state == kComplete || r.GiveUp(); }
    static constexpr FrameOps ops{&Key, &Value, &End};
};

// [{"Key": k, "Value": v}, ...]
template <typename Map>
struct MapArrayOps {
    static bool Value(Reader& r, Frame& f, const Event& e) {
        if (e.kind != Event::Kind::Object) return r.GiveUp();
        return r.Open(MapEntryOps<Map>::ops, f.target);
    }
    static constexpr FrameOps ops{&NoKey, &Value, &Closed};
};

template <typename Vector>
struct VectorOps {
    static bool Value(Reader& r, Frame& f, const Event& e) {
        auto& items = *static_cast<Vector*>(f.target);
        items.emplace_back();
        return BeginValue(r, items.back(), e);
    }
    static constexpr FrameOps ops{&NoKey, &Value, &Closed};
};

template <typename V>
bool BeginValue(Reader& r, V& out, const Event& e) {
    if (e.kind == Event::Kind::Scalar) return JsonCodec::Read(*e.scalar, out, r.Error()) || r.GiveUp();
    const bool object = e.kind == Event::Kind::Object;
    if constexpr (JsonCodec::IsOptional<V>::value) {
        out.emplace();
        return BeginValue(r, *out, e);
    } else if constexpr (JsonCodec::Record<V>) {
        if (object) return r.Open(RecordOps<V>::ops, &out);
    } else if constexpr (JsonCodec::IsOrderedMap<V>::value) {
        return r.Open(object ? MapObjectOps<V>::ops : MapArrayOps<V>::ops, &out);
    } else if constexpr (JsonCodec::IsVector<V>::value) {
        if (!object) {
            out.clear();
            return r.Open(VectorOps<V>::ops, &out);
        }
    }
    return r.GiveUp();
}

// Reads `text` into `record`; false when the text must go through the tree
// reader instead (record is then partly read). `buffer` is scratch space.
template <JsonCodec::Record T>
bool Read(std::string_view text, std::string& buffer, T& record) {
    JsonReader::Normalise(text, buffer);
    Reader handler(RecordOps<T>::ops, &record);
    rapidjson::Reader parser;
    rapidjson::InsituStringStream stream(buffer.data());
    return !parser.Parse<JsonReader::kParseFlags>(stream, handler).IsError() && handler.Done();
}

}  // namespace JsonStream
