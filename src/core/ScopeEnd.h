// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs code when a scope ends: one action when it ends normally, another
// when it ends by an error. The actions must not raise errors themselves.
#include <exception>
#include <functional>
#include <utility>

class OnScopeEnd {
public:
    OnScopeEnd(std::function<void()> done, std::function<void()> failed)
        : done_(std::move(done)), failed_(std::move(failed)), errors_(std::uncaught_exceptions()) {}
    explicit OnScopeEnd(const std::function<void()>& always) : OnScopeEnd(always, always) {}
    ~OnScopeEnd() {
        const std::function<void()>& action = std::uncaught_exceptions() > errors_ ? failed_ : done_;
        if (action) action();
    }
    OnScopeEnd(const OnScopeEnd&) = delete;
    OnScopeEnd& operator=(const OnScopeEnd&) = delete;

private:
    std::function<void()> done_;
    std::function<void()> failed_;
    int errors_;
};
