// JSON text written straight into one buffer, laid out byte for byte as the
// JSON library lays out dump() (one line) and dump(2) (indented), with the
// fewest digits that read a single back: value after value, without a
// stream or a string of its own for each.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "record/json.h"

namespace teklor::cli {

// A single with the fewest digits that read back to it, put at p (room for
// 32 characters); returns the end.  json_number's text.
char* put_json_number(char* p, float v);

class JsonText {
  public:
    // Appends to out; one_line for dump()'s layout, else dump(2)'s.  A
    // value at depth (the containers it stands in) is laid out as it is
    // laid out there, for a text that is copied into one at that depth.
    JsonText(std::string& out, bool one_line, std::size_t depth = 0)
        : out_(out), one_line_(one_line), depth_(depth) {}

    bool one_line() const { return one_line_; }
    std::size_t depth() const { return depth_; }

    // A member of the object open: its key, then one value or container.
    JsonText& key(std::string_view k);
    // The same for a key given as quoted_key_of gives it.
    JsonText& quoted_key(std::string_view quoted);
    // A key that needs no escape in quotes, with the separator before it
    // and its colon: ,"k":; empty for one that does.
    static std::string quoted_key_of(std::string_view k);
    void open_object() { open('{'); }
    void close_object() { close('}'); }
    void open_array() { open('['); }
    void close_array() { close(']'); }
    void number(float v);
    void integer(std::int64_t v);
    void unsigned_integer(std::uint64_t v);
    void boolean(bool b);
    void text(std::string_view s);
    void null();
    // A value of the library's tree, whole.
    void value(const Json& j);
    // A value written before by a JsonText of this layout and depth.
    void written(std::string_view text);

  private:
    static constexpr std::size_t kDeepest = 16;
    void open(char bracket);
    void close(char bracket);
    // Before a value: in an array, the separator and the line it starts.
    void element();
    void new_line(std::size_t depth);

    std::string& out_;
    bool one_line_;
    std::size_t depth_ = 0;
    // Per open container: whether it holds a member yet, whether an array.
    bool filled_[kDeepest] = {};
    bool array_[kDeepest] = {};
    bool after_key_ = false;
};

}  // namespace teklor::cli
