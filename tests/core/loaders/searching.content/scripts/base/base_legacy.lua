return "prefixed"
