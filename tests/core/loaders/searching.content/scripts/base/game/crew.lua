return "base crew"
