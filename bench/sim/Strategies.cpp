// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/Strategies.h"

#include <map>
#include <set>
#include <unordered_set>

namespace sim {
namespace {

class Sequential : public Strategy {
public:
    explicit Sequential(const Bank& bank) {
        for (const progress::BankQuestion& q : bank.questions) ids_.push_back(q.id);
    }
    std::string name() const override { return "sequential"; }
    std::optional<qint64> next(qint64) override { return ids_[position_++ % ids_.size()]; }
    void answered(qint64, bool, qint64) override {}

private:
    std::vector<qint64> ids_;
    size_t position_ = 0;
};

class AtRandom : public Strategy {
public:
    AtRandom(const Bank& bank, std::uint64_t seed) : random_(seed) {
        for (const progress::BankQuestion& q : bank.questions) ids_.push_back(q.id);
    }
    std::string name() const override { return "random"; }
    std::optional<qint64> next(qint64) override {
        return ids_[std::uniform_int_distribution<size_t>(0, ids_.size() - 1)(random_)];
    }
    void answered(qint64, bool, qint64) override {}

private:
    std::vector<qint64> ids_;
    std::mt19937_64 random_;
};

class ChapterByChapter : public Strategy {
public:
    explicit ChapterByChapter(const Bank& bank) {
        std::map<int, std::vector<qint64>> chapters;
        for (const progress::BankQuestion& q : bank.questions) chapters[q.chapter].push_back(q.id);
        for (auto& [chapter, ids] : chapters) chapters_.push_back(std::move(ids));
    }
    std::string name() const override { return "chapter by chapter"; }
    std::optional<qint64> next(qint64) override { return chapters_[chapter_][position_]; }
    void answered(qint64, bool right, qint64) override {
        right_ += right;
        if (++position_ < chapters_[chapter_].size()) return;
        if (right_ >= 0.9 * chapters_[chapter_].size()) chapter_ = (chapter_ + 1) % chapters_.size();
        position_ = 0;
        right_ = 0;
    }

private:
    std::vector<std::vector<qint64>> chapters_;
    size_t chapter_ = 0;
    size_t position_ = 0;
    int right_ = 0;
};

class Leitner : public Strategy {
public:
    explicit Leitner(const Bank& bank) {
        for (const progress::BankQuestion& q : bank.questions) unseen_.push_back(q.id);
    }
    std::string name() const override { return "Leitner"; }
    std::optional<qint64> next(qint64 now) override {
        if (!due_.empty() && due_.begin()->first <= now) return due_.begin()->second;
        if (position_ < unseen_.size()) return unseen_[position_];
        return std::nullopt;  // nothing due, nothing new: done for the day
    }
    void answered(qint64 id, bool right, qint64 at) override {
        static constexpr int kDays[] = {1, 3, 7, 21, 60};
        if (position_ < unseen_.size() && unseen_[position_] == id) ++position_;
        for (auto it = due_.begin(); it != due_.end(); ++it)
            if (it->second == id) {
                due_.erase(it);
                break;
            }
        int& box = box_[id];
        box = right ? std::min(box + 1, 5) : 1;
        due_.insert({at + kDays[box - 1] * 86400 - 3600, id});  // an hour's leeway: the same time of day
    }

private:
    std::vector<qint64> unseen_;
    size_t position_ = 0;
    std::map<qint64, int> box_;
    std::multiset<std::pair<qint64, qint64>> due_;
};

class Adaptive : public Strategy {
public:
    Adaptive(const Bank& bank, std::uint64_t seed, const progress::SchedulerSettings& settings)
        : scheduler_(bank.questions, kUtcOffset, seed, settings) { }
    std::string name() const override { return "adaptive"; }
    void startSession(qint64 now) override {
        ahead_.clear();
        topUp(now);
    }
    std::optional<qint64> next(qint64) override {
        if (ahead_.empty()) return std::nullopt;
        return ahead_.front();
    }
    void answered(qint64 id, bool right, qint64 at) override {
        ahead_.pop_front();
        scheduler_.note({id, right, at});
        topUp(at);
    }

private:
    void topUp(qint64 now) {
        const std::unordered_set<qint64> queued(ahead_.begin(), ahead_.end());
        for (qint64 id : scheduler_.choose(now, progress::kQuestionsAhead - static_cast<int>(ahead_.size()), queued))
            ahead_.push_back(id);
    }
    progress::PracticeScheduler scheduler_;
    std::deque<qint64> ahead_;
};

class SeeingHiddenMemory : public Strategy {
public:
    SeeingHiddenMemory(const Bank& bank, const Learner& learner) : learner_(learner) {
        for (const progress::BankQuestion& q : bank.questions) ids_.push_back(q.id);
    }
    std::string name() const override { return "seeing the hidden memory"; }
    std::optional<qint64> next(qint64 now) override {
        qint64 best = ids_.front();
        double most = -1;
        for (qint64 id : ids_) {
            const double gain = learner_.gainOfAnswer(id, now, 1.0);
            if (gain > most) most = gain, best = id;
        }
        return best;
    }
    void answered(qint64, bool, qint64) override {}

private:
    const Learner& learner_;
    std::vector<qint64> ids_;
};

}  // namespace

std::unique_ptr<Strategy> seeingHiddenMemory(const Bank& bank, const Learner& learner) {
    return std::make_unique<SeeingHiddenMemory>(bank, learner);
}

std::unique_ptr<Strategy> sequential(const Bank& bank) { return std::make_unique<Sequential>(bank); }
std::unique_ptr<Strategy> atRandom(const Bank& bank, std::uint64_t seed) { return std::make_unique<AtRandom>(bank, seed); }
std::unique_ptr<Strategy> chapterByChapter(const Bank& bank) { return std::make_unique<ChapterByChapter>(bank); }
std::unique_ptr<Strategy> leitner(const Bank& bank) { return std::make_unique<Leitner>(bank); }
std::unique_ptr<Strategy> adaptive(const Bank& bank, std::uint64_t seed, const progress::SchedulerSettings& settings) {
    return std::make_unique<Adaptive>(bank, seed, settings);
}

}  // namespace sim
