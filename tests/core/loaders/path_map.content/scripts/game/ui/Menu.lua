return "menu"
