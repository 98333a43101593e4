not lua
