// The members that a system visits every frame, in the order in which they joined. Joining and
// leaving take constant time and are safe during a visit; a newcomer waits for the next one.
#pragma once

#include <cstddef>
#include <vector>

namespace vlmr {

template <typename T>
class Roster {
 public:
  // Kept by the member, which leaves the roster at the latest when its seat is destroyed.
  class Seat {
   public:
    Seat() = default;
    Seat(const Seat&) = delete;
    Seat& operator=(const Seat&) = delete;
    ~Seat() { Leave(); }

    bool IsTaken() const { return _roster != nullptr; }
    void Leave() {
      if (!_roster) return;
      _roster->_entries[_index] = {};
      ++_roster->_gaps;
      _roster = nullptr;
    }

   private:
    friend Roster;
    Roster* _roster = nullptr;
    std::size_t _index = 0;
  };

  Roster() = default;
  Roster(const Roster&) = delete;
  Roster& operator=(const Roster&) = delete;
  ~Roster() {
    for (const Entry& entry : _entries) {
      if (entry.seat) entry.seat->_roster = nullptr;
    }
  }

  void Join(T& member, Seat& seat) {
    seat.Leave();
    if (_gaps > Size()) CloseGaps();
    seat._roster = this;
    seat._index = _entries.size();
    _entries.push_back({&member, &seat});
  }

  std::size_t Size() const { return _entries.size() - _gaps; }

  template <typename Visit>
  void ForEach(Visit&& visit) {
    ForEach(visit, [](auto /*upcoming*/) {});
  }
  // Before each visit, `foresee` gets a function that answers the member so many places further on,
  // or null. It is for prefetching.
  template <typename Visit, typename Foresee>
  void ForEach(Visit&& visit, Foresee&& foresee) {
    if (_gaps > 0) CloseGaps();
    const Visiting visiting(_visits);
    for (std::size_t i = 0, count = _entries.size(); i < count; ++i) {
      foresee([&](std::size_t ahead) -> const T* {
        return i + ahead < count ? _entries[i + ahead].member : nullptr;
      });
      if (T* member = _entries[i].member) visit(*member);
    }
  }

 private:
  struct Entry {
    T* member = nullptr;
    Seat* seat = nullptr;
  };
  struct Visiting {
    explicit Visiting(int& visits) : count(++visits) {}
    ~Visiting() { --count; }
    int& count;
  };

  void CloseGaps() {
    if (_visits > 0) return;
    std::erase_if(_entries, [](const Entry& entry) { return !entry.member; });
    for (std::size_t i = 0; i < _entries.size(); ++i) _entries[i].seat->_index = i;
    _gaps = 0;
  }

  std::vector<Entry> _entries;
  std::size_t _gaps = 0;
  int _visits = 0;
};

}  // namespace vlmr
